pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One position of a library grid: the item's cell once its page is read, a placeholder poster before. Made as
// its place comes near the screen, it asks the grid for its page; the placeholder turns into the poster in place
// when the page arrives. Both come from files of their own, as Qt 6.4's Loader refuses bound components. The view
// focuses the cell it makes current; the scope hands that focus on to the item's cell.
FocusScope {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    signal focused(int index)

    Component.onCompleted: root.grid.showSlot(root.index)

    // The loader of what is not shown is hidden as well, so that only one of the two names is on show.
    Loader {
        id: loadedCell
        objectName: "loadedSlot"
        focus: true
        width: root.width
        active: root.loaded
        visible: root.loaded
        Component.onCompleted: loadedCell.setSource("LoadedSlotCell.qml", {slot: root})
    }

    Loader {
        objectName: "placeholderSlot"
        width: root.width
        active: !root.loaded
        visible: !root.loaded
        source: "PlaceholderPoster.qml"
    }
}
