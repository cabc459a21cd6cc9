pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The poster of a library grid's cell that holds a folder.
FolderPoster {
    id: root

    required property ItemCell cell

    objectName: "folderPoster"
    item: root.cell.item
    fillsWidth: root.cell.fillsWidth
}
