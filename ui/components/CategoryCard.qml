pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One category of a library: a landscape picture, or a two-by-two mosaic of the first four pictures when
// there are four or more, with the category's name under it. The pictures are lent items, each drawing its
// picture filling its bounds; the card shows them cropped to fill.
Item {
    id: root

    property string title
    /// Lent picture items, in the caller's order.
    property list<Item> pictures

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property categoryPictures choice: CategoryRules.pictures(root.pictures.length)

    implicitHeight: caption.y + caption.implicitHeight
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        RoundedClip {
            id: picture
            width: parent.width
            height: artwork.height
            radius: root.theme.artworkRadius
            opacity: reader.state.disabled ? 0.4 : 1

            ArtworkView {
                id: artwork
                objectName: "categoryArtwork"
                width: parent.width
                shape: ArtworkShape.Landscape
                fillsWidth: true
                fitsPicture: true
                picture: root.choice.showsFirst ? root.pictures[0] : null
                hasPicture: root.choice.showsFirst
                placeholderSymbol: root.choice.showsFallback ? ZaveloSymbol.Fallback : undefined
            }

            Grid {
                objectName: "categoryMosaic"
                anchors.fill: parent
                columns: 2
                spacing: root.theme.lineGap
                visible: root.choice.mosaicCount > 0

                Repeater {
                    model: root.choice.mosaicCount

                    Item {
                        id: cell
                        required property int index
                        width: (picture.width - root.theme.lineGap) / 2
                        height: (picture.height - root.theme.lineGap) / 2
                        clip: true

                        LentItem {
                            // Filling the cell keeping the picture's proportions is the lent item's own drawing;
                            // the cell crops it from the top.
                            width: cell.width
                            height: cell.height
                            item: root.pictures[cell.index]
                        }
                    }
                }
            }
        }

        CardCaption {
            id: caption
            y: picture.height + root.theme.cardGap
            width: parent.width
            title: root.title
            fillsWidth: true
            color: root.chrome.title
            focused: reader.state.focused
            lines: 1
            reservesLines: true
        }
    }
}
