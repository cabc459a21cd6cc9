pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// What fills the tile around a fitted picture: a copy of the picture, covering the tile, darkened. The copy is
// drawn from the lent picture, so the picture is decoded and uploaded once.
Item {
    id: root

    required property ArtworkPictureLayers layers

    ShaderEffectSource {
        objectName: "artworkFilledCopy"
        readonly property real cover: Math.max(root.width / Math.max(root.layers.frameWidth, 1),
                                               root.height / Math.max(root.layers.frameHeight, 1))
        anchors.centerIn: parent
        width: root.layers.frameWidth * cover
        height: root.layers.frameHeight * cover
        visible: root.layers.picture !== null
        sourceItem: visible ? root.layers.picture : null
    }

    Rectangle {
        anchors.fill: parent
        color: root.layers.backdropFill
    }
}
