pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui

// A switch drawn as a list row: `label`, then a switch at the trailing edge. A click anywhere on the row, Space
// or Return flips `checked` and emits `toggled`. Assistive technology reads it as a check box with its checked
// state.
//
//     ZaveloToggleRow {
//         Accessible.name: qsTr("Autoplay")
//         checked: model.autoplay
//         onToggled: model.autoplay = checked
//         label: ZaveloLabel { text: qsTr("Autoplay") }
//     }
Activated {
    id: root

    property Item label

    cornerRadius: root.height / 2
    // On tv the grown accent fill shows the focus.
    ringsFocus: root.theme.platform !== ZaveloPlatform.Television
    // Checkable, a button flips itself on a click and on Space and tells assistive technology it is a check box;
    // Return and Enter, which it does not know, flip it here.
    checkable: true
    Keys.onReturnPressed: { root.toggle(); root.toggled() }
    Keys.onEnterPressed: { root.toggle(); root.toggled() }

    contentItem: ZaveloRow {
        isPressed: root.pressed
        label: RowLayout {
            spacing: root.theme.itemGap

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

            ZaveloSwitch {
                objectName: "toggleSwitch"
                checked: root.checked
            }
        }
    }
}
