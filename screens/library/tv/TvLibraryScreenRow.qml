pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Library

// One position of the television folder listing as a folder row: the item's picture, name, caption, progress and
// badge once its page is read, opened through the folder tree; an empty row before, which takes focus and does
// nothing when pressed. Made as its place comes near the screen, it asks the grid for its page. It holds the
// focus key "grid-" and its index.
Activated {
    id: root

    required property int index
    required property bool loaded
    required property var item
    required property TvLibraryScreen screen

    signal focused(int index)

    readonly property folderRowContent content: LibraryCells.rowContent(root.item)

    objectName: root.loaded ? "loadedRow" : "placeholderRow"
    cornerRadius: root.theme.artworkRadius
    Accessible.name: root.loaded ? root.content.title : ""
    Accessible.ignored: !root.loaded
    onActiveFocusChanged: if (root.activeFocus) root.focused(root.index)
    onActivated: if (root.loaded) root.screen.browse.navigator.openValueInFolders(root.item)

    SlotPresence {
        grid: root.screen.grid
        index: root.index
    }

    OptionalFocus {
        target: root
        focusId: "grid-" + root.index
        bound: true
        value: root.screen.focusState.focused
        onMoved: value => root.screen.focusState.focused = value
    }

    contentItem: FolderListRow {
        title: root.loaded ? root.content.title : ""
        metadata: root.loaded ? root.content.caption : ""
        picture: ArtworkImage {
            id: image
            objectName: "rowImage"
            store: root.screen.browse.artwork
            item: root.loaded ? root.item : undefined
            kinds: root.loaded && root.content.showsPicture ? ["thumb", "backdrop", "primary"] : []
            pictureWidth: LibraryCells.rowPictureWidth(false)
        }
        hasPicture: image.hasPicture
        progress: root.loaded ? root.content.progress : undefined
        badge: root.loaded ? root.content.badge : undefined
        placeholderSymbol: root.loaded ? root.content.placeholderSymbol : undefined
    }
}
