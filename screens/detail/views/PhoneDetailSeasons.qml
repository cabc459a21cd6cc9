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
    title: root.page.seasonsTitle
    cardsHang: root.theme.seasonGutter + root.theme.seasonMat
    model: root.page.seasonCards

    delegate: Activated {
        id: card

        required property seasonCardContent modelData

        objectName: "seasonCard-" + card.modelData.cardId
        Accessible.name: card.modelData.title
        onActivated: root.page.selectSeason(card.modelData.cardId)

        contentItem: DetailSeasonCard {
            store: root.store
            content: card.modelData
        }
    }
}
