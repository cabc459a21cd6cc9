pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The poster of the television library grid's slot once its page is read: the item's cell as the grid lists it,
// without a context menu.
ItemCell {
    id: root

    required property TvLibraryScreenSlot slot

    focus: true
    browse: root.slot.screen.browse
    actions: root.slot.screen.browse.actions.contextActions
    item: root.slot.item
    reservesNote: root.slot.screen.grid.holdsFolders
    episodeStyle: root.slot.screen.grid.listsFolders
    inFolders: root.slot.screen.grid.listsFolders
    fillsWidth: false
    offersMenu: false
}
