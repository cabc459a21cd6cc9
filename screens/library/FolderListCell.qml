pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One position of a folder listing: the item's row once its page is read, an empty row before. Made as its place
// comes near the screen, it asks the grid for its page. Both rows come from files of their own, as Qt 6.4's
// Loader refuses bound components. The view focuses the row it makes current; the scope hands that focus on to the
// item's row.
FocusScope {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    signal focused(int index)

    implicitHeight: root.loaded ? loadedRow.implicitHeight : placeholderRow.implicitHeight

    SlotPresence {
        grid: root.grid
        index: root.index
    }

    // The loader of what is not shown is hidden as well, so that only one of the two names is on show.
    Loader {
        id: loadedRow
        objectName: "loadedRow"
        focus: true
        width: root.width
        active: root.loaded
        visible: root.loaded
        Component.onCompleted: loadedRow.setSource("LoadedFolderRow.qml", {cell: root})
    }

    Loader {
        id: placeholderRow
        objectName: "placeholderRow"
        width: root.width
        active: !root.loaded
        visible: !root.loaded
        source: "FolderPlaceholderRow.qml"
    }
}
