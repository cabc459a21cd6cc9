pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One season of the seasons shelf with its poster.
SeasonCard {
    id: root

    required property ArtworkStore store
    /// The season, whose poster the card shows.
    required property var item

    accessibilityValue: root.watched ? "Watched" : ""
    picture: ArtworkImage {
        id: poster
        store: root.store
        item: root.item
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasPicture: poster.hasPicture
    pictureSize: poster.pictureSize
}
