pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The message panel's buttons at their natural widths: side by side when both fit the width the panel gives
// them, else the primary above the secondary, both from the leading edge. The choice reads only the buttons'
// own implicit widths and the width given, never its own size, so it cannot feed back into itself.
Item {
    id: root

    property string actionTitle
    property string secondaryTitle
    property bool secondaryDestructive: false
    property bool actionBusy: false
    property bool secondaryBusy: false

    signal actionActivated
    signal secondaryActivated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool hasSecondary: root.secondaryTitle !== ""
    readonly property real gap: root.theme.lineGap
    readonly property bool stacked: root.hasSecondary
        && FirstFit.index([primary.implicitWidth + root.gap + secondary.implicitWidth,
                           Math.max(primary.implicitWidth, secondary.implicitWidth)], root.width) === 1

    implicitWidth: !root.hasSecondary ? primary.implicitWidth
        : root.stacked ? Math.max(primary.implicitWidth, secondary.implicitWidth)
        : primary.implicitWidth + root.gap + secondary.implicitWidth
    implicitHeight: !root.hasSecondary ? primary.implicitHeight
        : root.stacked ? primary.implicitHeight + root.gap + secondary.implicitHeight
        : Math.max(primary.implicitHeight, secondary.implicitHeight)

    ZaveloButton {
        id: primary
        objectName: "messagePanelAction"
        y: root.stacked ? 0 : (root.implicitHeight - primary.height) / 2
        width: primary.implicitWidth
        height: primary.implicitHeight
        title: root.actionTitle
        emphasis: Emphasis.Primary
        holdsAccent: true
        busy: root.actionBusy
        onActivated: root.actionActivated()
    }

    ZaveloButton {
        id: secondary
        objectName: "messagePanelSecondary"
        visible: root.hasSecondary
        x: root.stacked ? 0 : primary.implicitWidth + root.gap
        y: root.stacked ? primary.implicitHeight + root.gap : (root.implicitHeight - secondary.height) / 2
        width: secondary.implicitWidth
        height: secondary.implicitHeight
        title: root.secondaryTitle
        emphasis: Emphasis.Secondary
        destructive: root.secondaryDestructive
        busy: root.secondaryBusy
        onActivated: root.secondaryActivated()
    }
}
