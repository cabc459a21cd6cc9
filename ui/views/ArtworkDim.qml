pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The darkening of an artwork tile that its card's chrome asks for, pressed or at rest on the television. The tile
// makes it only while it shows, from this file that takes the tile, as Qt 6.4's Loader refuses bound components.
Rectangle {
    id: root

    required property ArtworkView tile
    /// The tile's reading of its control, whose state sets the darkening.
    required property InteractionReader reader

    objectName: "artworkDim"
    radius: root.tile.theme.artworkRadius
    color: "black"
    opacity: root.tile.theme.cardChrome(root.reader.state).dimOpacity
}
