pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// How much of a title was watched or downloaded: a thin capsule filled from the leading edge. A fraction outside
// 0 to 1 is drawn as empty or full, one that is not a number as empty.
Item {
    id: root

    property real fraction: 0
    /// Leave the theme's progress inset around the bar.
    property bool inset: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real padding: root.inset ? root.theme.progressInset : 0
    /// What a screen reader says of the bar: "<percent> percent".
    readonly property string accessibleValue: ProgressRules.valueText(root.fraction)

    implicitHeight: root.theme.progressHeight + 2 * root.padding

    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Progress"
    // Qt 6.4 has no accessible value text of its own, so the percentage goes into the description.
    Accessible.description: root.accessibleValue

    Item {
        id: bar
        objectName: "progressBar"
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        height: root.theme.progressHeight

        // Qt Quick 6.4 has no blur effect of its own: the shadow is a few widening capsules, fading outwards.
        Repeater {
            model: 4

            Rectangle {
                required property int index
                readonly property real spread: root.theme.progressShadow.radius * (index + 1) / 4
                x: -spread
                y: root.theme.progressShadow.y - spread
                width: bar.width + 2 * spread
                height: bar.height + 2 * spread
                radius: height / 2
                color: root.theme.progressShadow.color
                opacity: 0.25
            }
        }

        Rectangle {
            objectName: "progressTrack"
            anchors.fill: parent
            radius: height / 2
            color: root.theme.progressTrack
            border.color: root.theme.outline
            border.width: root.theme.outlineWidth
        }

        Rectangle {
            objectName: "progressFill"
            // Whole pixels: a live programme's bar creeps on at every read of the guide, and a move of a
            // fraction of a pixel would redraw the window for nothing to see.
            width: Math.round(bar.width * ProgressRules.share(root.fraction))
            height: bar.height
            radius: height / 2
            color: root.theme.progressFill
        }
    }
}
