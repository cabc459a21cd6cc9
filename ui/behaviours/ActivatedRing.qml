pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The focus ring of an Activated control. The control makes it only while it shows, and it reads the control from
// the environment, which the control sets for everything inside it.
Rectangle {
    id: root

    readonly property Activated control: root.ZaveloEnvironment.control as Activated
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    radius: root.control?.cornerRadius ?? 0
    color: "transparent"
    border.color: root.theme.accentTint
    border.width: root.theme.fieldEdgeWidth
}
