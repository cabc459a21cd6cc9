pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A short sign-in code, one character per tile, for the user to type on another device: in one row when it fits
// the width the view is given, else in two. The tiles pop in one after another when the view comes on screen and
// whenever the code changes; with `settled` they are all there from the start.
Item {
    id: root

    property string code
    property bool settled: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property var tiles: CodeTileRules.characters(root.code)
    readonly property size tileSize: CodeTileRules.tileSize(root.theme, root.ZaveloEnvironment.textSize)
    readonly property real gap: root.theme.lineGap
    readonly property int upperCount: CodeTileRules.upperRow(root.tiles.length, root.tileSize.width, root.gap,
                                                             root.width)
    readonly property int lowerCount: root.tiles.length - root.upperCount

    /// Asks every tile to pop in again.
    signal appeared()

    implicitWidth: Math.max(0, root.tiles.length * (root.tileSize.width + root.gap) - root.gap)
    implicitHeight: root.lowerCount > 0 ? 2 * root.tileSize.height + root.gap : root.tileSize.height

    Accessible.role: Accessible.StaticText
    Accessible.name: CodeTileRules.label(root.code)

    onVisibleChanged: if (root.visible) root.appeared()

    Repeater {
        model: root.tiles

        CodeTile {
            id: tile
            required property int index
            required property string modelData

            readonly property bool upper: tile.index < root.upperCount
            readonly property int column: tile.upper ? tile.index : tile.index - root.upperCount
            readonly property int rowCount: tile.upper ? root.upperCount : root.lowerCount
            readonly property real rowWidth: tile.rowCount * (root.tileSize.width + root.gap) - root.gap

            objectName: "codeTile" + tile.index
            x: (root.width - tile.rowWidth) / 2 + tile.column * (root.tileSize.width + root.gap)
            y: tile.upper ? 0 : root.tileSize.height + root.gap
            width: root.tileSize.width
            height: root.tileSize.height
            character: tile.modelData
            underline: root.theme.roleColor(CodeTileRules.underline(tile.index))
            motion: PopMotions.motion(root.theme, Motion.reduceMotion, tile.index)
            settled: root.settled

            Connections {
                target: root
                function onAppeared() { tile.popIn() }
            }
        }
    }
}
