pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Settings

// One block of an about document: a heading with a little space above it, or a paragraph that wraps to show
// all of its text at any text size.
Item {
    id: root

    property bool heading: false
    property string text

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Read from across a room, the television's headings are larger and further from the paragraph above.
    readonly property bool television: root.theme.platform === ZaveloPlatform.Television

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + label.y

    ZaveloLabel {
        id: label
        objectName: root.heading ? "aboutHeading" : "aboutParagraph"
        y: root.heading ? (root.television ? root.theme.heading : root.theme.lineGap) : 0
        width: root.width
        text: root.text
        font: root.heading ? (root.television ? FontRole.Title : FontRole.Headline) : FontRole.Body
        color: root.heading ? ColorRole.ContentPrimary : ColorRole.ContentBody
        Accessible.role: root.heading ? Accessible.Heading : Accessible.StaticText
    }
}
