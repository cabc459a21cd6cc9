pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// A settings switch: its title, an optional explanation under it, and the switch at the trailing edge.
ZaveloToggleRow {
    id: root

    property string title
    property string subtitle

    Layout.fillWidth: true
    Accessible.name: root.title

    label: SettingsRowLabel {
        title: root.title
        subtitle: root.subtitle
    }
}
