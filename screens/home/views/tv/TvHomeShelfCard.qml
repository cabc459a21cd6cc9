pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// A card on a television Home band: a landscape card or a poster of the title, under the focus key
// "<shelf id>/<item id>". It opens the title through its show's page and offers the item's context menu; the
// arrows move focus by the page's keys, and an arrow that leads nowhere goes on to the root.
Activated {
    id: root

    required property BrowseModel browse
    required property TvHomeScreenState screen
    /// `{ cardId, item, note, target }`; `cardId` is the focus key.
    required property var modelData
    required property bool landscape
    required property bool reservesNote

    objectName: "homeCard"
    cornerRadius: root.theme.artworkRadius
    Accessible.name: ItemCards.content(root.modelData.item, root.modelData.note, false).name
    onActivated: root.browse.openInShow(root.modelData.target)
    Keys.onLeftPressed: event => root.step(event, -1, 0)
    Keys.onRightPressed: event => root.step(event, 1, 0)
    Keys.onUpPressed: event => root.step(event, 0, -1)
    Keys.onDownPressed: event => root.step(event, 0, 1)

    function step(event: KeyEvent, dx: int, dy: int) {
        const key = root.screen.step(root.modelData.cardId, dx, dy);
        event.accepted = key !== "";
        if (event.accepted)
            root.screen.focused = key;
    }

    // Only the form the shelf asks for is made, so that a card loads one picture.
    contentItem: Item {
        implicitWidth: card.childrenRect.width
        implicitHeight: card.childrenRect.height

        Item {
            id: card

            Repeater {
                model: root.landscape ? 1 : 0

                delegate: ItemLandscape {
                    store: root.browse.artwork
                    item: root.modelData.item
                }
            }

            Repeater {
                model: root.landscape ? 0 : 1

                delegate: ItemPoster {
                    store: root.browse.artwork
                    item: root.modelData.item
                    note: root.modelData.note
                    reservesNote: root.reservesNote
                }
            }
        }
    }

    ItemContextMenuArea {
        actions: root.browse.actions.contextActions
        item: root.modelData.item
        place: ItemMenu.Place.home
    }

    OptionalFocus {
        target: root
        focusId: root.modelData.cardId
        bound: true
        // The screen's state goes before its cards when Home is torn down.
        value: root.screen?.focused ?? ""
        onMoved: value => root.screen.focused = value
    }
}
