pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Downloads

// The "Edit"/"Done" control of a downloads page's edit mode: in the window's title row while the page offers the
// mode, flipping the one mode that the page hands its entries.
Item {
    id: root

    required property DownloadsEditMode mode

    // A Repeater of at most one item, as Qt 6.4's Loader refuses bound components.
    Repeater {
        model: root.mode.showsButton ? 1 : 0

        TitleRowItem {
            objectName: "editTitleItem"
            kind: TitleRowItem.Kind.edit
            editState: root.mode
            editing: root.mode.editing
            onTriggered: root.mode.toggle()
        }
    }
}
