pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// An option's label: its text, then a check mark on the chosen one. It is announced as one element, selected
// when chosen; the mark itself is only a picture of that and is not read out.
RowLayout {
    id: root

    property string title
    property string subtitle
    property bool selected: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real markSide: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize).pixelSize

    spacing: root.theme.lineGap

    Accessible.role: Accessible.StaticText
    Accessible.name: root.title
    Accessible.description: root.subtitle
    Accessible.selected: root.selected

    SettingsRowLabel {
        Layout.fillWidth: true
        title: root.title
        subtitle: root.subtitle
    }

    IconImage {
        objectName: "checkmark"
        Layout.preferredWidth: root.markSide
        Layout.preferredHeight: root.markSide
        visible: root.selected
        sourceSize: Qt.size(root.markSide, root.markSide)
        source: ZaveloSymbols.source("checkmark")
        color: root.theme.accentTint
        Accessible.ignored: true
    }
}
