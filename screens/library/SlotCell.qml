// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One position of a library grid: the item's cell once its page is read, a placeholder poster before. Made as
// its place comes near the screen, it asks the grid for its page; the placeholder turns into the poster in place
// when the page arrives.
Item {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    signal focused(int index)

    Component.onCompleted: root.grid.showSlot(root.index)

    Loader {
        objectName: root.loaded ? "loadedSlot" : "placeholderSlot"
        width: root.width
        sourceComponent: root.loaded ? loadedCell : placeholderCell
    }

    Component {
        id: loadedCell

        ItemCell {
            browse: root.browse
            actions: root.actions
            item: root.item
            reservesNote: root.grid.holdsFolders
            episodeStyle: root.grid.listsFolders
            inFolders: root.grid.listsFolders
            onActiveFocusChanged: if (activeFocus) root.focused(root.index)
        }
    }

    Component {
        id: placeholderCell

        PlaceholderPoster {}
    }
}
