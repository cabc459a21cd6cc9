pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The poster of a library or person cell that holds an item other than a folder: the item's picture.
ItemPoster {
    id: root

    required property ItemCell cell

    objectName: "itemPoster"
    store: root.cell.browse.artwork
    item: root.cell.item
    fillsWidth: root.cell.fillsWidth
    reservesNote: root.cell.reservesNote
    episodeStyle: root.cell.episodeStyle
}
