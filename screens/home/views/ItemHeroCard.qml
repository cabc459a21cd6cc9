pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// An item as the hero card of Home: its backdrop, the series name of an episode, the home caption and a play or
// resume button. `open` and `play` come from the hero card.
HeroCard {
    id: root

    required property ArtworkStore store
    required property var item

    readonly property itemCardContent content: ItemCards.content(root.item, undefined, false)

    title: root.content.seriesTitle
    metadata: root.content.caption
    picture: ArtworkImage {
        id: backdrop
        objectName: "heroBackdrop"
        store: root.store
        item: root.item
        kinds: root.content.backdropKinds
        pictureWidth: 1920
    }
    hasPicture: backdrop.hasPicture
    logo: ArtworkImage {
        id: logoImage
        objectName: "heroLogo"
        store: root.store
        item: root.item
        kinds: ["logo"]
        pictureWidth: 800
    }
    hasLogo: logoImage.hasPicture
    logoSize: logoImage.pictureSize
    actionTitle: root.content.heroActionTitle
}
