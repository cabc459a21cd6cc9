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
    default property Item contentItem: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real frame: root.theme.seasonGutter + root.theme.seasonMat

    implicitWidth: (root.contentItem ? root.contentItem.implicitWidth : 0) + 2 * root.frame
    implicitHeight: (root.contentItem ? root.contentItem.implicitHeight : 0) + 2 * root.frame

    Rectangle {
        objectName: "selectionMat"
        anchors.fill: parent
        radius: root.radius + root.frame
        color: root.theme.accentTint
        opacity: root.selected ? root.theme.seasonMarkSelectedOpacity : root.theme.seasonMarkRestOpacity
    }

    Rectangle {
        objectName: "selectionGutter"
        anchors.fill: parent
        anchors.margins: root.theme.seasonMat
        visible: root.gutter !== undefined
        radius: root.radius + root.theme.seasonGutter
        color: root.gutter === undefined ? "transparent" : root.gutter
    }

    LentItem {
        anchors.fill: parent
        anchors.margins: root.frame
        item: root.contentItem
    }
}
