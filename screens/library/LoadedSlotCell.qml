pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The cell of a library grid's slot once its page is read: the item's cell as the grid lists it.
ItemCell {
    id: root

    required property SlotCell slot

    focus: true
    browse: root.slot.browse
    actions: root.slot.actions
    item: root.slot.item
    reservesNote: root.slot.grid.holdsFolders
    episodeStyle: root.slot.grid.listsFolders
    inFolders: root.slot.grid.listsFolders
    onActiveFocusChanged: if (root.activeFocus) root.slot.focused(root.slot.index)
}
