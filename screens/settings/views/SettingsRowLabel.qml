pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// A settings row's text: the title and, when there is one, a second line in the caption font. The control
// around it is what assistive technology announces, so the lines themselves are not read out.
ColumnLayout {
    id: root

    property string title
    property string subtitle

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.lineGap

    ZaveloLabel {
        objectName: "rowTitle"
        Layout.fillWidth: true
        text: root.title
        Accessible.ignored: true
    }

    ZaveloLabel {
        objectName: "rowSubtitle"
        Layout.fillWidth: true
        visible: root.subtitle !== ""
        text: root.subtitle
        font: FontRole.Caption
        color: ColorRole.ContentSecondary
        Accessible.ignored: true
    }
}
