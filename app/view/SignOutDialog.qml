pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.App

// "Sign out?" over the offline content: open while the model holds a sign-out prompt; closing it by either
// button clears the prompt, and "Sign Out" also signs out.
Dialog {
    id: root

    required property RootModel rootModel

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "signOutDialog"
    modal: true
    anchors.centerIn: T.Overlay.overlay
    width: Math.min(420, parent ? parent.width - 2 * root.theme.screenHorizontal : 420)
    padding: root.theme.cardGap * 2
    closePolicy: Popup.CloseOnEscape
    visible: root.rootModel.signOutPromptShown

    onClosed: root.rootModel.dismissSignOutPrompt()
    onOpened: cancelButton.forceActiveFocus()

    // The panel colour is translucent; the canvas under it keeps the content below from showing through.
    background: Rectangle {
        radius: root.theme.cardGap * 2
        color: root.theme.roleColor(ColorRole.Canvas)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.theme.roleColor(ColorRole.Panel)
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: ColumnLayout {
        spacing: root.theme.cardGap * 2

        ZaveloLabel {
            objectName: "signOutQuestion"
            Layout.fillWidth: true
            text: RootTexts.signOutQuestion
            font: FontRole.Headline
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }

        ZaveloLabel {
            objectName: "signOutMessage"
            Layout.fillWidth: true
            visible: root.rootModel.signOutMessage.length > 0
            text: root.rootModel.signOutMessage
            color: ColorRole.ContentSecondary
            horizontalAlignment: Text.AlignHCenter
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: root.theme.cardGap

            ZaveloButton {
                objectName: "confirmSignOutButton"
                title: RootTexts.signOut
                destructive: true
                onActivated: {
                    root.rootModel.signOut()
                    root.close()
                }
            }

            ZaveloButton {
                id: cancelButton
                objectName: "cancelSignOutButton"
                title: RootTexts.cancel
                emphasis: Emphasis.Secondary
                onActivated: root.close()
            }
        }
    }
}
