pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Library

// One genre of a library as a category card, one control that opens the genre's grid. While the tile exists its
// mosaic pictures are pinned and read; it shows the mosaic only when every picture is in memory, and falls back
// to one picture once the reads have ended with gaps.
Activated {
    id: root

    required property string name
    required property var mosaic
    required property ArtworkStore store

    // The pictures' items, lent to the card only while shown.
    readonly property list<Item> images: [
        ArtworkImage {
            store: root.store
            item: pins.pictureItems[0]
            kinds: [pins.pictureKinds[0]]
            pictureWidth: 400
        },
        ArtworkImage {
            store: root.store
            item: pins.pictureItems[1]
            kinds: [pins.pictureKinds[1]]
            pictureWidth: 400
        },
        ArtworkImage {
            store: root.store
            item: pins.pictureItems[2]
            kinds: [pins.pictureKinds[2]]
            pictureWidth: 400
        },
        ArtworkImage {
            store: root.store
            item: pins.pictureItems[3]
            kinds: [pins.pictureKinds[3]]
            pictureWidth: 400
        }
    ]

    cornerRadius: root.theme.artworkRadius
    Accessible.name: root.name

    GenreMosaic {
        id: pins
        objectName: "genreMosaic"
        store: root.store
        references: root.mosaic
    }

    contentItem: CategoryCard {
        title: root.name
        pictures: pins.shown.map(index => root.images[index])
    }
}
