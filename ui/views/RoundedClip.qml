pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Shows its content cut to a rounded rectangle of `radius` (a circle when the radius is half the side). The
// content still takes input where it lies; only its drawing goes through the rounded shape. Qt Quick's software
// renderer cannot draw through a shape: there the content is cut to the plain rectangle, and views draw their own
// backgrounds rounded so that only a square picture's corners show. Content that draws its own rounded corners
// needs no layer, which costs a texture of the content's size drawn again every frame: with `rounds` false the
// content is only cut to the plain rectangle, and the layer and its mask are not made at all, as a grid makes a
// clip for every cell that scrolls into view and most of them hold pictures that round themselves.
Item {
    id: root

    property real radius: 0
    property bool rounds: true
    default property alias content: holder.data

    readonly property bool masked: root.rounds && root.GraphicsInfo.api !== GraphicsInfo.Software

    Item {
        id: holder
        width: root.width
        height: root.height
        clip: !root.masked
    }

    // The mask comes from a file of its own that takes the clip and its content, as Qt 6.4's Loader refuses bound
    // components.
    Loader {
        id: mask
        anchors.fill: parent
        active: root.masked
        Component.onCompleted: mask.setSource("RoundedClipMask.qml", {owner: root, content: holder})
    }
}
