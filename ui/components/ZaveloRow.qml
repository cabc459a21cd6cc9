pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui

// The list-row look: `label` on a full-width capsule coloured for the state of the control around it (accent
// fill while focused, greyed when disabled, shrunk while held). Texts inside take the row's colours by their
// role: primary for names, secondary for values. Only changes of focus are animated; a press shows at once.
// ZaveloRowButton and ZaveloToggleRow put it inside a control.
Item {
    id: root

    property Item label
    // Held by the row's own button, on top of the press the environment reports.
    property bool isPressed: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property interactionState drawnState: RowStyle.rowState(reader.state, root.isPressed, root.enabled,
                                                                      root.RowEnvironment.disabledByLift,
                                                                      root.RowEnvironment.ignoresPress)
    readonly property rowChrome chrome: root.theme.rowChrome(root.drawnState)
    readonly property rowScales scales: RowStyle.rowScales(root.theme, root.drawnState)

    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight

    // Inside rather than the root, for the same reason as in ZaveloLabel.
    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        Item {
            objectName: "rowFocusScale"
            anchors.fill: parent
            scale: root.scales.focus
            Behavior on scale { ChromeAnimation { theme: root.theme } }

            T.Control {
                id: face
                objectName: "rowFace"
                anchors.fill: parent
                scale: root.scales.press
                topPadding: root.theme.itemInsets.top
                bottomPadding: root.theme.itemInsets.bottom
                leftPadding: root.theme.itemInsets.leading
                rightPadding: root.theme.itemInsets.trailing
                implicitWidth: face.implicitContentWidth + face.leftPadding + face.rightPadding
                implicitHeight: face.implicitContentHeight + face.topPadding + face.bottomPadding
                ZaveloEnvironment.theme: RowStyle.rowContentTheme(root.theme, root.chrome, root.drawnState)
                contentItem: root.label

                background: Rectangle {
                    objectName: "rowFill"
                    radius: height / 2
                    color: root.chrome.fill
                    Behavior on color { ChromeAnimation { theme: root.theme } }
                }
            }
        }
    }
}
