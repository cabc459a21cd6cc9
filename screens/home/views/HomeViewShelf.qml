pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// One shelf of the home page inside the screen's margins: landscape cards or posters (with room for a note on
// every poster once any card has one). A card reports `open` with the item it stands for, and offers the item's
// context menu.
Item {
    id: root

    required property ArtworkStore store
    required property ItemContextActions actions
    required property string title
    required property bool landscape
    /// `{ cardId, item, note, target }` per card.
    required property var cards
    required property bool reservesNote

    signal open(var target)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: shelf.implicitHeight

    Shelf {
        id: shelf
        objectName: "homeShelf"
        x: root.theme.screenHorizontal
        width: root.width - 2 * root.theme.screenHorizontal
        title: root.title
        model: root.cards
        delegate: root.landscape ? landscapeCard : posterCard
    }

    Component {
        id: landscapeCard

        HomeViewCard {
            id: card
            required property var modelData
            objectName: "homeCard"
            cornerRadius: root.theme.artworkRadius
            Accessible.name: ItemCards.content(card.modelData.item, undefined, false).seriesTitle
            onActivated: root.open(card.modelData.target)
            contentItem: ItemLandscape {
                store: root.store
                item: card.modelData.item
            }

            ItemContextMenuArea {
                actions: root.actions
                item: card.modelData.item
                place: ItemMenu.Place.home
            }
        }
    }

    Component {
        id: posterCard

        HomeViewCard {
            id: card
            required property var modelData
            objectName: "homeCard"
            cornerRadius: root.theme.artworkRadius
            Accessible.name: ItemCards.content(card.modelData.item, card.modelData.note, false).name
            onActivated: root.open(card.modelData.target)
            contentItem: ItemPoster {
                store: root.store
                item: card.modelData.item
                note: card.modelData.note
                reservesNote: root.reservesNote
            }

            ItemContextMenuArea {
                actions: root.actions
                item: card.modelData.item
                place: ItemMenu.Place.home
            }
        }
    }
}
