pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One position of a library grid: the item's cell once its page is read, a placeholder poster before. Made as
// its place comes near the screen, it asks the grid for its page; the placeholder turns into the poster in place
// when the page arrives. Both come from files of their own, as Qt 6.4's Loader refuses bound components. A folder
// and any other item have cells of their own, each with its poster declared in place; a slot whose item changes
// kind loads the other cell. The view focuses the cell it makes current; the scope hands that focus on to the
// item's cell.
FocusScope {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    // A placeholder's item is no folder: the slot holds the item's cell ready to make when its page arrives.
    readonly property string cellFile: LibraryCells.isFolder(root.item) ? "LoadedFolderSlotCell.qml"
                                                                        : "LoadedSlotCell.qml"

    signal focused(int index)

    // The first reading of the kind, as the slot is made, gives the loader its file, which it loads as it
    // completes; only a change of kind gives it the other, as each call makes the cell anew.
    onCellFileChanged: loadedCell.setSource(root.cellFile, {slot: root})

    SlotPresence {
        grid: root.grid
        index: root.index
    }

    // The loader of what is not shown is hidden as well, so that only one of the two names is on show.
    Loader {
        id: loadedCell
        objectName: "loadedSlot"
        focus: true
        width: root.width
        active: root.loaded
        visible: root.loaded
        // Focus on a slot whose page was still to come was put there by the keys: the cell made in its place shows
        // its ring.
        onLoaded: {
            const cell = loadedCell.item as T.Control
            if (cell?.activeFocus)
                cell.focusReason = Qt.TabFocusReason
        }
    }

    Loader {
        objectName: "placeholderSlot"
        width: root.width
        active: !root.loaded
        visible: !root.loaded
        source: "PlaceholderPoster.qml"
    }
}
