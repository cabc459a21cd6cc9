pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Downloads

// A confirmation of the downloads screens: its title always shown, no message, a destructive button that reports
// `confirmed` and a cancel button that only closes. Escape and a click outside close it as the cancel button does.
Dialog {
    id: root

    property string heading
    property string destructiveTitle
    property string cancelTitle

    signal confirmed

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    modal: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(440, parent ? parent.width - 2 * root.theme.screenHorizontal : 440)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onOpened: cancelButton.forceActiveFocus()

    background: Rectangle {
        radius: root.theme.panelRadius
        color: root.theme.roleColor(ColorRole.Panel)
        border.color: root.theme.outline
        border.width: root.theme.outlineWidth
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    header: Item {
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

    contentItem: Item {
        implicitHeight: 0
    }

    // The buttons wrap onto a line each when the dialog is too narrow for both.
    footer: Flow {
        width: root.width
        layoutDirection: Qt.RightToLeft
        padding: root.theme.actionGap
        spacing: root.theme.actionGap

        ZaveloButton {
            id: cancelButton
            objectName: "dialogCancel"
            title: root.cancelTitle
            emphasis: Emphasis.Secondary
            onActivated: root.close()
        }

        ZaveloButton {
            objectName: "dialogDestructive"
            title: root.destructiveTitle
            destructive: true
            emphasis: Emphasis.Secondary
            onActivated: {
                root.confirmed()
                root.close()
            }
        }
    }
}
