pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Text in a role's font and colour, greyed out inside a disabled control. The text is shown as it is written,
// never as markup: it often comes from the server. `lineLimit` 0 means no limit; with `reservesSpace` the
// label is as tall as `lineLimit` lines even when the text needs fewer.
Item {
    id: root

    property string text
    property int font: FontRole.Body
    property int color: ColorRole.ContentPrimary
    property int lineLimit: 0
    property int truncation: Text.ElideRight
    property bool reservesSpace: false
    property alias horizontalAlignment: label.horizontalAlignment

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: label.implicitWidth
    implicitHeight: PrimitiveStyle.labelHeight(label.font, root.lineLimit, root.reservesSpace, label.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    // The reader sits inside the label rather than being it, so that a label destroyed while still placed (a
    // list's delegate, a loader's item) never has its reader follow a parent change in the middle of its own
    // destruction.
    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        Text {
            id: label
            objectName: "labelText"
            width: root.width
            text: PrimitiveStyle.labelText(root.text, root.lineLimit)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: PrimitiveStyle.labelMaximumLineCount(root.lineLimit)
            elide: root.truncation
            font: root.theme.font(root.font, root.ZaveloEnvironment.textSize)
            color: PrimitiveStyle.labelColor(root.theme, root.color, reader.state, root.enabled)
            Accessible.ignored: true
        }
    }
}
