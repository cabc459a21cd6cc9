pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Darkens artwork from its edges so that text on it stays legible: one gradient per scrim of the theme, each
// black at the scrim's strength on its edge, clear `coverage` of the way across. With a `radius` the scrims
// keep to the rounded corners of the artwork under them.
Item {
    id: root

    property real radius: 0

    Accessible.ignored: true

    Repeater {
        model: root.ZaveloEnvironment.theme.scrims

        Rectangle {
            id: scrim
            required property zaveloScrim modelData
            readonly property scrimGradient shade: ScrimRules.gradient(scrim.modelData)

            objectName: "scrim"
            anchors.fill: parent
            radius: root.radius
            gradient: Gradient {
                orientation: scrim.shade.horizontal ? Gradient.Horizontal : Gradient.Vertical
                GradientStop { position: scrim.shade.darkAt; color: Qt.rgba(0, 0, 0, scrim.shade.opacity) }
                GradientStop { position: scrim.shade.clearAt; color: Qt.rgba(0, 0, 0, 0) }
            }
        }
    }
}
