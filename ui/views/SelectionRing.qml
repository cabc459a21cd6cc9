pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Frames a selectable tile: its content inside a gutter ring and an accent mat that shows only when selected.
// The rings always take their room, so selecting a tile never changes its size; their corner radii grow with each
// ring so they stay concentric with the content's corners.
//
//     SelectionRing { selected: card.isSelected; radius: theme.artworkRadius; ArtworkView { ... } }
Item {
    id: root

    property bool selected: false
    /// The corner radius of the content.
    property real radius: 0
    /// The gutter ring's colour, or undefined to let the mat show through it.
    property var gutter
    /// How far the tile has grown about its centre, as a focused card grows. The rings take it by their size and
    /// only the content through a scale: Qt Quick's software rasteriser draws a scaled rounded rectangle from
    /// pieces, which part along a pixel line where a curve meets a side, and the mat shows through the gutter
    /// there. Each ring's implicit size is its size at rest.
    property real growth: 1
    default property Item contentItem: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real frame: root.theme.seasonGutter + root.theme.seasonMat

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + 2 * root.frame
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + 2 * root.frame

    Rectangle {
        objectName: "selectionMat"
        // Placed rather than centred by anchors, which round to a whole pixel and would set the ring off its
        // content's centre.
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        implicitWidth: root.width
        implicitHeight: root.height
        width: implicitWidth * root.growth
        height: implicitHeight * root.growth
        radius: (root.radius + root.frame) * root.growth
        color: root.theme.accentTint
        opacity: root.selected ? root.theme.seasonMarkSelectedOpacity : root.theme.seasonMarkRestOpacity
    }

    Rectangle {
        objectName: "selectionGutter"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        implicitWidth: root.width - 2 * root.theme.seasonMat
        implicitHeight: root.height - 2 * root.theme.seasonMat
        width: implicitWidth * root.growth
        height: implicitHeight * root.growth
        visible: root.gutter !== undefined
        radius: (root.radius + root.theme.seasonGutter) * root.growth
        color: root.gutter === undefined ? "transparent" : root.gutter
    }

    LentItem {
        anchors.fill: parent
        anchors.margins: root.frame
        scale: root.growth
        item: root.contentItem
    }
}
