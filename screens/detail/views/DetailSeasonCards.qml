pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The shelf of a show's seasons in display order; choosing a card selects its season.
Shelf {
    id: root

    required property DetailPage page
    required property ArtworkStore store

    objectName: "detailSeasons"
    title: root.page.seasons.seasonsTitle
    cardsHang: root.theme.seasonGutter + root.theme.seasonMat
    model: root.page.seasons.seasonCards

    delegate: Activated {
        id: card

        required property string cardId
        required property string title
        required property var caption
        required property bool watched
        required property bool selected
        required property var item

        objectName: "seasonCard-" + card.cardId
        Accessible.name: card.title
        onActivated: root.page.seasons.selectSeason(card.cardId)

        contentItem: DetailSeasonCard {
            store: root.store
            title: card.title
            episodeCaption: card.caption
            watched: card.watched
            selected: card.selected
            item: card.item
        }
    }
}
