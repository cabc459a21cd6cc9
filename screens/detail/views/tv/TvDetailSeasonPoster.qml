pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One season of the television show page's season row, under the focus key "season-" and its id: its poster in
// the card's tv look, "Watched" for a screen reader once watched. Activating it picks the season; it takes no
// focus while the page's sections do not.
Activated {
    id: root

    required property ArtworkStore store
    required property TvDetailFocus focusState
    required property bool takesFocus
    required property string cardId
    required property string title
    required property var caption
    required property bool watched
    required property bool selected
    required property var item

    signal picked

    objectName: "seasonPoster-" + root.cardId
    enabled: root.takesFocus
    // The grown card shows the focus; a ring would sit beside the selection ring.
    ringsFocus: false
    Accessible.name: root.title
    onActivated: root.picked()

    contentItem: DetailSeasonCard {
        store: root.store
        title: root.title
        episodeCaption: root.caption
        watched: root.watched
        selected: root.selected
        item: root.item
    }

    OptionalFocus {
        target: root
        focusId: root.focusState.seasonKey(root.cardId)
        bound: true
        value: root.focusState.focused
        onMoved: value => root.focusState.moved(value)
    }
}
