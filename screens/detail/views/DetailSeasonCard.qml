pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One season of the seasons shelf with its poster.
SeasonCard {
    id: root

    required property ArtworkStore store
    required property seasonCardContent content

    title: root.content.title
    episodeCaption: root.content.caption
    accessibilityValue: root.content.watched ? "Watched" : ""
    watched: root.content.watched
    selected: root.content.selected
    picture: ArtworkImage {
        id: poster
        store: root.store
        item: root.content.item
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasPicture: poster.hasPicture
    pictureSize: poster.pictureSize
}
