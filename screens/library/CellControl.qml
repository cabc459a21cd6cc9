pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The control of one loaded cell of a library or person grid: it opens the item (through the folder tree in a
// folder listing) and offers the item's context menu. The file built on it declares the poster it shows as its
// content item.
Activated {
    id: root

    required property BrowseModel browse
    required property ItemContextActions actions
    required property var item
    property bool reservesNote: false
    property bool episodeStyle: false
    property bool inFolders: false
    /// The desktop's posters fill their column; the television's keep the poster width.
    property bool fillsWidth: true
    /// The television family's cells have no context menu.
    property bool offersMenu: true

    cornerRadius: root.theme.artworkRadius
    Accessible.name: ItemCards.content(root.item, undefined, false).name
    onActivated: root.inFolders ? root.browse.navigator.openValueInFolders(root.item)
                                : root.browse.navigator.openValue(root.item)

    // Out of the cell, it takes neither the click nor the keys that open the menu.
    ItemContextMenuArea {
        parent: root.offersMenu ? root : null
        actions: root.actions
        item: root.item
        place: ItemMenu.Place.browse
    }
}
