pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A lent picture inside a tile: filling the tile, or fitted whole, optionally over a darkened copy of itself that
// fills the tile. The picture item is taken into this item and sized here; the copy is drawn from it, so the
// picture is decoded and uploaded once.
Item {
    id: root

    property Item picture: null
    property size pictureSize: Qt.size(0, 0)
    property bool fitted: false
    /// Under a fitted picture, a darkened copy of it that fills the tile.
    property bool filledBackdrop: false
    /// What darkens the copy; given by the tile, which has read the environment already.
    property color backdropFill
    /// The corners of a picture that fills the tile, for a picture that draws its own.
    property real radius: 0
    // Whether the picture draws its own corners, read once for each picture: a binding that looked into the
    // picture would depend on the radius it sets.
    property bool pictureRounds: false

    readonly property real tileAspect: root.height > 0 ? root.width / root.height : 1
    readonly property real pictureAspect: root.pictureSize.width > 0 && root.pictureSize.height > 0
                                          ? root.pictureSize.width / root.pictureSize.height : root.tileAspect
    readonly property bool widerThanTile: root.pictureAspect > root.tileAspect
    // The picture's frame: the tile, or the largest frame of the picture's proportions inside it.
    readonly property real frameWidth: !root.fitted || root.widerThanTile ? root.width
                                                                         : root.height * root.pictureAspect
    readonly property real frameHeight: !root.fitted ? root.height
                                                     : root.widerThanTile ? root.width / root.pictureAspect
                                                                          : root.height

    function readPicture() {
        root.pictureRounds = root.picture !== null && "radius" in root.picture;
    }

    onPictureChanged: root.readPicture()
    Component.onCompleted: {
        root.readPicture()
        backdrop.setSource("ArtworkFilledBackdrop.qml", {layers: root})
    }

    // Under a fitted picture only; from a file of its own that takes the layers, as Qt 6.4's Loader refuses bound
    // components. Most pictures fill their tile, and a grid makes layers for every cell that scrolls into view.
    Loader {
        id: backdrop
        anchors.fill: parent
        active: root.filledBackdrop
    }

    Binding {
        target: root.picture
        property: "radius"
        value: root.fitted ? 0 : root.radius
        when: root.pictureRounds
    }

    LentItem {
        anchors.centerIn: parent
        width: root.frameWidth
        height: root.frameHeight
        item: root.picture
    }
}
