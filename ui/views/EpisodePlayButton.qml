pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The round play button of episode and download rows: a play glyph on a dark disc with a light ring. The disc,
// not its square, takes the clicks.
Activated {
    id: root

    property string title
    property bool resuming: false

    readonly property real glyphSide: EpisodePlayStyle.glyphSide(root.theme, root.ZaveloEnvironment.textSize)

    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    cornerRadius: root.width / 2
    containmentMask: DiscMask { item: root }
    Accessible.name: EpisodePlayStyle.label(root.title, root.resuming)

    contentItem: Rectangle {
        radius: root.width / 2
        color: root.theme.playButtonFill
        border.color: root.theme.playButtonRing
        border.width: root.theme.outlineWidth

        // A halo in the shadow colour stands in for a blurred shadow, which this Qt draws only through effects
        // it does not ship.
        IconImage {
            objectName: "playShadow"
            anchors.centerIn: parent
            width: root.glyphSide + 2 * root.theme.playButtonShadowRadius
            height: width
            sourceSize: Qt.size(width, height)
            source: ZaveloSymbols.source("play.fill")
            color: root.theme.playButtonShadow
        }

        IconImage {
            objectName: "playGlyph"
            anchors.centerIn: parent
            width: root.glyphSide
            height: root.glyphSide
            sourceSize: Qt.size(width, height)
            source: ZaveloSymbols.source("play.fill")
            color: root.theme.contentOnMedia
        }
    }
}
