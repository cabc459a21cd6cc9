pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One loaded cell of a library or person grid: a folder poster or the item's poster, one control that opens the
// item (through the folder tree in a folder listing), with the item's context menu. Only the poster in use is
// made, so a folder never loads a picture.
Activated {
    id: root

    required property BrowseModel browse
    required property ItemContextActions actions
    required property var item
    property bool reservesNote: false
    property bool episodeStyle: false
    property bool inFolders: false
    /// The phone's posters fill their column; the television's keep the poster width.
    property bool fillsWidth: true
    /// The television family's cells have no context menu.
    property bool offersMenu: true

    readonly property bool isFolder: LibraryCells.isFolder(root.item)

    cornerRadius: root.theme.artworkRadius
    Accessible.name: ItemCards.content(root.item, undefined, false).name
    onActivated: root.inFolders ? root.browse.openValueInFolders(root.item) : root.browse.openValue(root.item)
    // Made with the cell, not deferred as a content item declared in place would be: deferred, its loaders make
    // their poster while the cell completes, and Qt reports a binding loop on its height.
    contentItem: poster

    // The poster's height follows its width; the loaders set only the width. Each poster comes from a file of its
    // own that takes the cell, as Qt 6.4's Loader refuses bound components.
    Item {
        id: poster
        objectName: "cellPoster"
        implicitHeight: root.isFolder ? folderPoster.implicitHeight : itemPoster.implicitHeight

        Loader {
            id: folderPoster
            width: poster.width
            active: root.isFolder
            Component.onCompleted: folderPoster.setSource("CellFolderPoster.qml", {cell: root})
        }

        Loader {
            id: itemPoster
            width: poster.width
            active: !root.isFolder
            Component.onCompleted: itemPoster.setSource("CellItemPoster.qml", {cell: root})
        }
    }

    // Out of the cell, it takes neither the click nor the keys that open the menu.
    ItemContextMenuArea {
        parent: root.offersMenu ? root : null
        actions: root.actions
        item: root.item
        place: ItemMenu.Place.browse
    }
}
