pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One option of an exclusive menu group. Its mark follows the model's value: choosing it only reports the value,
// and the mark moves when the model takes it (choosing the current option leaves it marked). A group that the
// grid does not offer stays in the menu, hidden and without height, so its options live as long as the menu.
ZaveloMenuItem {
    id: root

    required property int value
    required property int current
    property bool shown: true

    signal chosen(int value)

    visible: root.shown
    height: root.shown ? implicitHeight : 0
    checkable: true
    checked: root.value === root.current
    Accessible.role: Accessible.RadioButton
    onTriggered: {
        root.checked = Qt.binding(() => root.value === root.current)
        root.chosen(root.value)
    }
}
