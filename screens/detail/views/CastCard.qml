pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One person of the cast shelf with the person's headshot.
PersonCard {
    id: root

    required property ArtworkStore store
    required property castCardContent content

    name: root.content.name
    role: root.content.role
    picture: ArtworkImage {
        id: headshot
        store: root.store
        item: root.content.item
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasPicture: headshot.hasPicture
}
