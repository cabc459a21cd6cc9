pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The message panel's surface: an optional brand-mark pose, the title, an optional detail and the buttons, from
// the leading edge. Texts wrap onto as many lines as they need and are never cut; the panel's height follows
// from its width.
ZaveloSurface {
    id: root

    property var mark
    property string title
    property string detail
    property string actionTitle
    property string secondaryTitle
    property bool secondaryDestructive: false
    property bool actionBusy: false
    property bool secondaryBusy: false

    signal actionActivated
    signal secondaryActivated

    readonly property zaveloInsets insets: root.theme.panelInsets

    role: ColorRole.Panel
    leftPadding: root.insets.leading
    rightPadding: root.insets.trailing
    topPadding: root.insets.top
    bottomPadding: root.insets.bottom

    contentItem: Column {
        spacing: root.theme.actionGap

        PanelMark {
            objectName: "messagePanelMark"
            visible: root.mark !== undefined
            pose: root.mark === undefined ? ZavePose.Play : root.mark
        }

        ZaveloLabel {
            objectName: "messagePanelTitle"
            width: root.availableWidth
            text: root.title
            font: FontRole.Title
            Accessible.role: Accessible.Heading
        }

        ZaveloLabel {
            objectName: "messagePanelDetail"
            visible: root.detail !== ""
            width: root.availableWidth
            text: root.detail
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
        }

        MessagePanelButtons {
            objectName: "messagePanelButtons"
            width: root.availableWidth
            actionTitle: root.actionTitle
            secondaryTitle: root.secondaryTitle
            secondaryDestructive: root.secondaryDestructive
            actionBusy: root.actionBusy
            secondaryBusy: root.secondaryBusy
            onActionActivated: root.actionActivated()
            onSecondaryActivated: root.secondaryActivated()
        }
    }
}
