pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The picture of a switch: a capsule track whose knob sits at the trailing end while `checked`, tinted with the
// accent when on. It takes no input of its own: the control around it (a toggle row) flips `checked` and tells
// assistive technology, and the switch follows that control's state (focused, disabled) for its colours.
//
//     ZaveloSwitch { checked: row.checked }
Item {
    id: root

    property bool checked: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property switchMetrics metrics: SwitchStyle.metrics(root.theme, root.ZaveloEnvironment.textSize)
    readonly property interactionState drawnState: RowStyle.rowState(reader.state, false, root.enabled,
                                                                      root.RowEnvironment.disabledByLift, true)
    readonly property switchChrome chrome: SwitchStyle.chrome(root.theme, root.drawnState, root.checked)

    implicitWidth: root.metrics.width
    implicitHeight: root.metrics.height
    Accessible.ignored: true

    // Inside rather than the root, for the same reason as in ZaveloLabel.
    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        Rectangle {
            objectName: "switchTrack"
            anchors.fill: parent
            radius: height / 2
            color: root.chrome.track
            border.color: root.chrome.edge
            border.width: root.metrics.edgeWidth
            Behavior on color { ChromeAnimation { theme: root.theme } }
            Behavior on border.color { ChromeAnimation { theme: root.theme } }

            Rectangle {
                objectName: "switchKnob"
                x: root.checked ? parent.width - root.metrics.inset - width : root.metrics.inset
                anchors.verticalCenter: parent.verticalCenter
                width: root.metrics.knob
                height: root.metrics.knob
                radius: width / 2
                color: root.chrome.knob
                Behavior on x { ChromeAnimation { theme: root.theme } }
                Behavior on color { ChromeAnimation { theme: root.theme } }
            }
        }
    }
}
