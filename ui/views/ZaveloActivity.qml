pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The indeterminate activity indicator, tinted with `tint` or, when none is given, the secondary content
// colour.
BusyIndicator {
    id: root

    property var tint

    readonly property color drawnTint: PrimitiveStyle.activityTint(root.ZaveloEnvironment.theme, root.tint)

    running: true
    palette.dark: root.drawnTint
    Accessible.name: qsTr("Loading")
}
