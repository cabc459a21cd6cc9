pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// An item as a poster card, its poster from the artwork store. `note` (a string, or undefined) takes the place of
// the subtitle the item would have.
PosterCard {
    id: root

    required property ArtworkStore store
    required property var item
    property var note
    property bool reservesNote: false
    property bool episodeStyle: false

    readonly property itemCardContent content: ItemCards.content(root.item, root.note, root.episodeStyle)

    title: root.content.name
    picture: ArtworkImage {
        id: poster
        objectName: "posterImage"
        store: root.store
        item: root.item
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasPicture: poster.hasPicture
    progress: root.content.posterProgress
    badge: root.content.posterBadge
    subtitle: root.content.posterSubtitle
    reservesSubtitle: root.reservesNote
    placeholderSymbol: root.content.placeholderSymbol
    fitsPicture: root.content.fitsPicture
}
