pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The home page's hero card inside the screen's margins: it opens its title through the show's page, plays it
// from where it was left, and offers the item's context menu.
Item {
    id: root

    required property BrowseModel browse
    required property HomeViewContent content

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: hero.implicitHeight

    ItemHeroCard {
        id: hero
        objectName: "hero"
        x: root.theme.screenHorizontal
        width: root.width - 2 * root.theme.screenHorizontal
        height: hero.implicitHeight
        store: root.browse.artwork
        item: root.content.hero
        firstShelf: root.content.firstShelf
        onOpen: root.browse.openInShow(root.content.hero)
        onPlay: root.browse.actions.startQuickPlay(root.content.hero)

        ItemContextMenuArea {
            actions: root.browse.actions.contextActions
            item: root.content.hero
            place: ItemMenu.Place.home
        }
    }
}
