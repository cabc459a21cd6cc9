pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The hairline between two rows of the account list, starting where the rows' texts start.
Item {
    id: root

    required property accountMetrics metrics

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real inset: root.metrics.accessible ? 0 : root.metrics.pictureColumn + root.theme.actionGap

    implicitHeight: root.theme.outlineWidth

    Rectangle {
        x: root.inset
        width: root.width - root.inset
        height: root.height
        color: root.theme.outline
    }
}
