pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell

// One row of the menu model as the menu bar holds it while the row's menu has not yet opened: what the entry made
// for it then reads, kept current by the model.
QtObject {
    id: root

    required property int index
    required property string title
    required property var sequences
    required property bool divider
    /// The row's roles; `menu` and `enabled` are read through it.
    required property var model

    readonly property string menuName: root.model.menu
}
