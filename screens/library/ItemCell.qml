pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// One loaded cell of a library or person grid whose item may be a folder: a folder poster or the item's poster.
// Only the poster in use is made, so a folder never loads a picture.
CellControl {
    id: root

    readonly property bool isFolder: LibraryCells.isFolder(root.item)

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
}
