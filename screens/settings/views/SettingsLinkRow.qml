pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Settings

// A settings row that opens a page: its title, the current value and a chevron.
ZaveloRowButton {
    id: root

    property string title
    property string value

    Layout.fillWidth: true
    Accessible.name: root.title
    Accessible.description: root.value

    label: ZaveloLinkRowLabel {
        content: RowLayout {
            spacing: root.theme.lineGap

            ZaveloLabel {
                Layout.fillWidth: true
                text: root.title
                Accessible.ignored: true
            }

            ZaveloRowValue {
                objectName: "rowValue"
                text: root.value
                Accessible.ignored: true
            }
        }
    }
}
