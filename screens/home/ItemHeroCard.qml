pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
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
    // Lent so that the logo is pinned and loaded; ArtworkImage does not give the picture's size, which the title
    // block needs to fit a logo, so the title shows as text.
    logo: ArtworkImage {
        objectName: "heroLogo"
        store: root.store
        item: root.item
        kinds: ["logo"]
        pictureWidth: 800
    }
    actionTitle: root.content.heroActionTitle
}
