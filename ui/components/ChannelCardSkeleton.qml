pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Stands in for a channel card that has not arrived: a placeholder tile and two bars where the texts go.
Item {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real landscapeWidth: root.theme.landscapeWidth

    implicitWidth: root.ZaveloEnvironment.layout.landscapeCardWidth(root.theme)
    implicitHeight: stack.implicitHeight
    Accessible.ignored: true

    Column {
        id: stack
        width: root.width
        spacing: root.theme.cardGap

        LogoTile {
            objectName: "skeletonTile"
            width: root.width
            fillsWidth: true
            isPlaceholder: true
        }

        Rectangle {
            width: root.landscapeWidth / 3
            height: 2 * root.theme.lineGap
            radius: height / 2
            color: root.theme.placeholder
        }

        Rectangle {
            width: root.landscapeWidth * 0.5
            height: 2 * root.theme.lineGap
            radius: height / 2
            color: root.theme.placeholder
        }
    }
}
