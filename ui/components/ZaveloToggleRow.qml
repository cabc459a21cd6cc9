pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui

// A switch drawn as a list row: `label`, then the trailing `textOn` or `textOff`. Activating it flips `checked`
// and emits `toggled`. Assistive technology reads it as a checkable button whose description is the on/off text
// (Qt 6.4 has no free-text accessibility value); the trailing text itself is not read a second time.
//
//     ZaveloToggleRow {
//         Accessible.name: qsTr("Autoplay")
//         checked: model.autoplay
//         textOn: qsTr("On"); textOff: qsTr("Off")
//         onToggled: model.autoplay = checked
//         label: ZaveloLabel { text: qsTr("Autoplay") }
//     }
Activated {
    id: root

    property Item label
    property string textOn
    property string textOff

    readonly property string value: RowStyle.toggleValue(root.checked, root.textOn, root.textOff)

    cornerRadius: root.height / 2
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.description: root.value
    onActivated: { root.toggle(); root.toggled() }

    contentItem: ZaveloRow {
        isPressed: root.pressed
        label: RowLayout {
            spacing: root.theme.lineGap

            Item {
                id: holder
                Layout.fillWidth: true
                implicitWidth: root.label ? root.label.implicitWidth : 0
                implicitHeight: root.label ? root.label.implicitHeight : 0
                children: root.label ? [root.label] : []

                Binding {
                    target: root.label
                    property: "width"
                    value: holder.width
                    when: root.label !== null
                }
            }

            ZaveloRowValue {
                objectName: "toggleValue"
                text: root.value
                Accessible.ignored: true
            }
        }
    }
}
