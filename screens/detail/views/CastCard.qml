pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One person of the cast shelf with the person's headshot.
PersonCard {
    id: root

    required property ArtworkStore store
    /// The person as the artwork store knows pictures.
    required property var item

    picture: ArtworkImage {
        id: headshot
        store: root.store
        item: root.item
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasPicture: headshot.hasPicture
}
