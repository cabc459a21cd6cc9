pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home

// An item as a landscape card: its thumb (else its poster, else its backdrop), the series name of an episode, the
// home caption and the watched part.
LandscapeCard {
    id: root

    required property ArtworkStore store
    required property var item

    readonly property itemCardContent content: ItemCards.content(root.item, undefined, false)

    title: root.content.seriesTitle
    metadata: root.content.caption
    picture: ArtworkImage {
        id: landscape
        objectName: "landscapeImage"
        store: root.store
        item: root.item
        kinds: ["thumb", "primary", "backdrop"]
        pictureWidth: 800
    }
    hasPicture: landscape.hasPicture
    progress: root.content.progress
}
