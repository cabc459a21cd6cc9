// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One position of a folder listing: the item's row once its page is read, an empty row before. Made as its place
// comes near the screen, it asks the grid for its page.
Item {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    signal focused(int index)

    implicitHeight: row.implicitHeight
    Component.onCompleted: root.grid.showSlot(root.index)

    Loader {
        id: row
        objectName: root.loaded ? "loadedRow" : "placeholderRow"
        width: root.width
        sourceComponent: root.loaded ? loadedRow : placeholderRow
    }

    Component {
        id: loadedRow

        FolderRow {
            browse: root.browse
            actions: root.actions
            item: root.item
            onActiveFocusChanged: if (activeFocus) root.focused(root.index)
        }
    }

    Component {
        id: placeholderRow

        FolderPlaceholderRow {}
    }
}
