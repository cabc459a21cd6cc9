pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Detail

// A confirmation of the title page: its title always shown, an optional message, one destructive button that
// reports `confirmed` (none when `destructiveTitle` is empty) and a cancel button that only closes.
Dialog {
    id: root

    property string heading
    property string message
    property string destructiveTitle
    property string cancelTitle

    signal confirmed

    /// The item that held the keyboard focus when the dialog opened: it gets the focus back when the dialog closes.
    property Item opener: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    modal: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(440, parent ? parent.width - 2 * root.theme.screenHorizontal : 440)
    padding: root.theme.actionGap
    topPadding: root.message === "" ? 0 : root.theme.actionGap
    bottomPadding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: root.opener = headerItem.Window.activeFocusItem
    onOpened: cancelButton.forceActiveFocus()
    onClosed: {
        if (root.opener !== null)
            root.opener.forceActiveFocus(Qt.PopupFocusReason)
        root.opener = null
    }

    background: Rectangle {
        radius: root.theme.panelRadius
        color: root.theme.roleColor(ColorRole.Canvas)
        border.color: root.theme.outline
        border.width: root.theme.outlineWidth
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    header: Item {
        id: headerItem
        implicitHeight: heading.implicitHeight + root.theme.actionGap

        ZaveloLabel {
            id: heading
            objectName: "dialogTitle"
            x: root.theme.actionGap
            y: root.theme.actionGap
            width: parent.width - 2 * root.theme.actionGap
            text: root.heading
            font: FontRole.Headline
        }
    }

    contentHeight: root.message === "" ? 0 : root.contentItem.implicitHeight
    contentItem: ZaveloLabel {
        objectName: "dialogMessage"
        visible: root.message !== ""
        text: root.message
        color: ColorRole.ContentSecondary
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: root.theme.actionGap
        topPadding: root.message === "" ? 0 : root.theme.actionGap
        spacing: root.theme.actionGap

        // The row runs right to left: the destructive button sits left of cancel.
        ZaveloButton {
            id: cancelButton
            objectName: "dialogCancel"
            title: root.cancelTitle
            emphasis: Emphasis.Secondary
            KeyNavigation.left: destructiveButton.visible ? destructiveButton : null
            onActivated: root.close()
        }

        ZaveloButton {
            id: destructiveButton
            objectName: "dialogDestructive"
            visible: root.destructiveTitle !== ""
            title: root.destructiveTitle
            destructive: true
            emphasis: Emphasis.Secondary
            KeyNavigation.right: cancelButton
            onActivated: {
                root.confirmed()
                root.close()
            }
        }
    }
}
