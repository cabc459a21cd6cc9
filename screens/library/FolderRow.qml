pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// One item of a folder listing as a row: its picture (a thumb, else a backdrop, else the poster; never one for a
// folder), name, caption, progress and badge. Selecting it opens the item through the folder tree; a movie,
// video or episode also plays from the row.
EpisodeRow {
    id: root

    required property BrowseModel browse
    required property ItemContextActions actions
    required property var item

    readonly property folderRowContent content: LibraryCells.rowContent(root.item)

    title: root.content.title
    metadata: root.content.caption
    picture: ArtworkImage {
        id: image
        objectName: "rowImage"
        store: root.browse.artwork
        item: root.item
        // A folder asks for no picture at all.
        kinds: root.content.showsPicture ? ["thumb", "backdrop", "primary"] : []
        pictureWidth: LibraryCells.rowPictureWidth(root.ZaveloEnvironment.layout.usesWideRowThumbnails(root.theme))
    }
    hasPicture: image.hasPicture
    pictureSize: image.pictureSize
    progress: root.content.progress
    badge: root.content.badge
    placeholderSymbol: root.content.placeholderSymbol
    playable: root.content.playable
    selectable: true
    resuming: root.content.resuming
    Accessible.name: root.content.title
    onPlay: root.browse.actions.startQuickPlay(root.item)
    onSelect: root.browse.navigator.openValueInFolders(root.item)

    ItemContextMenuArea {
        actions: root.actions
        item: root.item
        place: ItemMenu.Place.browse
    }
}
