pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The picture of one item in the shape of a card or row, or, until the picture is there, a placeholder tile of
// exactly the same size. The view loads nothing: the caller lends it `picture`, an item that draws the picture
// filling its own bounds (such as Zavelo.Artwork's ArtworkImage), and says through `hasPicture` when it is
// there. A fitted picture needs the picture's own size in `pictureSize` to keep its proportions. A picture with a
// `radius` property (ArtworkImage has one) is given the tile's corners.
//
//     ArtworkView {
//         shape: ArtworkShape.Poster
//         title: card.name
//         picture: ArtworkImage { id: art; store: card.store; item: card.item; kinds: ["primary"]; pictureWidth: 220 }
//         hasPicture: art.hasPicture
//     }
Item {
    id: root

    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    property string title
    required property int shape
    /// Take the width the container gives instead of a fixed width.
    property bool fillsWidth: false
    /// A ZaveloSymbol shown in the placeholder, or undefined.
    property var placeholderSymbol
    /// The placeholder title's line limit, or undefined for none.
    property var titleLines
    property string placeholderDetail
    /// Show the whole picture over a darkened, filled copy of itself.
    property bool fitsPicture: false
    /// An explicit width of the tile, or undefined for the shape's width.
    property var tileWidth

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property var imposedWidth: ArtworkRules.width(root.shape, root.fillsWidth, root.tileWidth, root.theme,
                                                           root.ZaveloEnvironment.layout)
    readonly property int content: ArtworkRules.content(root.picture !== null && root.hasPicture, root.fitsPicture,
                                                        root.placeholderSymbol !== undefined, root.title !== "",
                                                        root.shape)

    implicitWidth: root.imposedWidth === undefined ? 0 : root.imposedWidth
    implicitHeight: root.width / ArtworkRules.aspectRatio(root.shape)

    Component.onCompleted: {
        symbolPart.setSource("ArtworkSymbol.qml", {tile: root})
        titlePart.setSource("ArtworkTitle.qml", {tile: root, reader: reader})
        dimPart.setSource("ArtworkDim.qml", {tile: root, reader: reader})
    }

    InteractionReader {
        id: reader
        objectName: "artworkTile"
        anchors.fill: parent
        opacity: ArtworkRules.opacity(reader.state)

        RoundedClip {
            id: tile
            anchors.fill: parent
            radius: root.theme.artworkRadius
            // A picture filling the tile draws its own corners (when it can); a fitted one over its filled copy is
            // cut to them as a whole.
            rounds: root.content === ArtworkContent.FittedPicture

            Rectangle {
                anchors.fill: parent
                radius: tile.radius
                color: root.theme.placeholder
            }

            ArtworkPictureLayers {
                anchors.fill: parent
                picture: root.picture
                pictureSize: root.pictureSize
                radius: tile.radius
                visible: root.content === ArtworkContent.Picture || root.content === ArtworkContent.FittedPicture
                fitted: root.content === ArtworkContent.FittedPicture
                filledBackdrop: root.content === ArtworkContent.FittedPicture
                backdropFill: root.theme.badgeFill
            }

            // The symbol, the title and the dim are made only while they show, each from a file of its own that
            // takes the tile, as Qt 6.4's Loader refuses bound components: a grid makes a tile for every cell that
            // scrolls into view, and most of them show their picture.
            Loader {
                id: symbolPart
                anchors.centerIn: parent
                width: parent.width
                active: root.content === ArtworkContent.Symbol
            }

            Loader {
                id: titlePart
                anchors.fill: parent
                anchors.margins: root.theme.cardGap
                active: root.content === ArtworkContent.Title
            }

            Loader {
                id: dimPart
                anchors.fill: parent
                active: root.theme.cardChrome(reader.state).dimOpacity > 0
            }
        }
    }
}
