// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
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

    cornerRadius: root.theme.artworkRadius
    Accessible.name: ItemCards.content(root.item, undefined, false).name
    onActivated: root.inFolders ? root.browse.openValueInFolders(root.item) : root.browse.openValue(root.item)

    // The poster's height follows its width; the loader sets only the width.
    contentItem: Item {
        implicitHeight: poster.implicitHeight

        Loader {
            id: poster
            objectName: "cellPoster"
            width: parent.width
            sourceComponent: LibraryCells.isFolder(root.item) ? folderPoster : itemPoster
        }
    }

    Component {
        id: folderPoster

        FolderPoster {
            objectName: "folderPoster"
            item: root.item
            fillsWidth: true
        }
    }

    Component {
        id: itemPoster

        ItemPoster {
            objectName: "itemPoster"
            store: root.browse.artwork
            item: root.item
            fillsWidth: true
            reservesNote: root.reservesNote
            episodeStyle: root.episodeStyle
        }
    }

    ItemContextMenuArea {
        actions: root.actions
        item: root.item
        place: ItemMenu.Place.browse
    }
}
