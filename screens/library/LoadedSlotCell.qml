pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The cell of a library grid's slot once its page is read, for an item other than a folder: the item's poster,
// declared in place. The slot makes this cell for most of a library's items, each time one scrolls into view, so
// it holds its poster without a loader of its own.
CellControl {
    id: root

    required property SlotCell slot

    focus: true
    browse: root.slot.browse
    actions: root.slot.actions
    item: root.slot.item
    reservesNote: root.slot.grid.holdsFolders
    episodeStyle: root.slot.grid.listsFolders
    inFolders: root.slot.grid.listsFolders
    // Made into a slot that holds the focus, the cell takes it before the loader hands it its slot; the view has
    // made that slot current already.
    onActiveFocusChanged: if (root.activeFocus && root.slot) root.slot.focused(root.slot.index)
    // Declared as a child, the poster is made with the cell; the control takes it in as its content item only as
    // the cell completes. The poster's height follows its width, so it takes the control's width from the start:
    // given its width only as it is taken in, it would change its height inside that step, and Qt reports a
    // binding loop on the control's height.
    contentItem: poster

    ItemPoster {
        id: poster
        objectName: "itemPoster"
        width: root.availableWidth
        store: root.browse.artwork
        item: root.item
        fillsWidth: root.fillsWidth
        reservesNote: root.reservesNote
        episodeStyle: root.episodeStyle
    }
}
