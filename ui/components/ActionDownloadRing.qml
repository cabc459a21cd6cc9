pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A download ring sized like the other action glyphs: as large as a glyph of the title font, with the ring
// drawn in the share of it that the glyphs' circles take.
Item {
    id: root

    property real fraction: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real glyphSide: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize

    implicitWidth: root.glyphSide
    implicitHeight: root.glyphSide
    Accessible.ignored: true

    DownloadProgressRing {
        objectName: "downloadRing"
        anchors.centerIn: parent
        fraction: root.fraction
        size: root.width * root.theme.actionCircleShare * 0.9
    }
}
