pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The "Cast & Crew" shelf of a title page, nothing at all without people; choosing a card reports its position.
// On the television page the cards take the focus keys "person-" and their position from `focusState`, Left and
// Right walk them, and none takes focus while `takesFocus` is false.
Shelf {
    id: root

    required property ArtworkStore store
    /// CastCardContent rows.
    required property CountedListModel people
    property TvDetailFocus focusState: null
    property bool takesFocus: true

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
        cornerRadius: card.theme.artworkRadius
        enabled: root.takesFocus
        Accessible.name: card.name
        onActivated: root.open(card.index)
        Keys.onLeftPressed: event => {
            event.accepted = root.focusState !== null && card.index > 0;
            if (event.accepted)
                root.focusState.focusOn(root.focusState.personKey(card.index - 1));
        }
        Keys.onRightPressed: event => {
            event.accepted = root.focusState !== null && card.index < root.people.count - 1;
            if (event.accepted)
                root.focusState.focusOn(root.focusState.personKey(card.index + 1));
        }

        contentItem: CastCard {
            store: root.store
            name: card.name
            role: card.role
            item: card.item
        }

        OptionalFocus {
            target: card
            focusId: root.focusState?.personKey(card.index) ?? ""
            bound: root.focusState !== null
            value: root.focusState?.focused ?? ""
            onMoved: value => root.focusState.moved(value)
        }
    }
}
