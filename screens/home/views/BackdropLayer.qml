pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Artwork
import Zavelo.Screens.Home

// An item's backdrop filling all the space it is given, keeping its proportions; nothing without a picture. An
// episode falls back to its thumb and then its poster, other titles to their thumb only.
Item {
    id: root

    required property ArtworkStore store
    required property var item

    readonly property itemCardContent content: ItemCards.content(root.item, undefined, false)

    ArtworkImage {
        objectName: "backdropImage"
        anchors.fill: parent
        store: root.store
        item: root.item
        kinds: root.content.backdropKinds
        pictureWidth: 1920
    }
}
