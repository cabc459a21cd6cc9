pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The "Cast & Crew" shelf of a title page, nothing at all without people; choosing a card reports its position.
Shelf {
    id: root

    required property ArtworkStore store
    /// CastCardContent rows.
    required property CountedListModel people

    signal open(int index)

    objectName: "castShelf"
    visible: root.people.count > 0
    title: DetailPageTexts.castTitle
    model: root.people

    delegate: Activated {
        id: card

        required property string name
        required property var role
        required property var item
        required property int index

        objectName: "castCard-" + card.index
        Accessible.name: card.name
        onActivated: root.open(card.index)

        contentItem: CastCard {
            store: root.store
            name: card.name
            role: card.role
            item: card.item
        }
    }
}
