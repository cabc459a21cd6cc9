pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.SignIn

// "Help" over the sign-in screen while the model has a help topic: every topic, scrolled to the one asked for,
// and "Done". Done, Escape or a click outside closes it, and closing it clears the topic.
Dialog {
    id: root

    required property SignInScreenController controller

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property SignInScreenState state: root.controller.state

    objectName: "helpDialog"
    modal: true
    anchors.centerIn: T.Overlay.overlay
    readonly property size size: SignInLayoutRules.helpSize(root.theme, root.ZaveloEnvironment.textSize,
                                                            T.Overlay.overlay?.width ?? 0,
                                                            T.Overlay.overlay?.height ?? 0)
    width: root.size.width
    height: root.size.height
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    visible: root.state.helpShown

    onClosed: root.controller.closeHelp()
    onOpened: {
        (root.contentItem as SignInHelpTopics).showTopic(root.state.helpIndex)
        doneButton.forceActiveFocus()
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
        implicitHeight: bar.implicitHeight + 2 * root.theme.cardGap

        ZaveloLabel {
            objectName: "helpTitle"
            anchors.centerIn: parent
            text: SignInTexts.helpTitle
            font: FontRole.Headline
            Accessible.role: Accessible.Heading
        }

        RowLayout {
            id: bar
            anchors.right: parent.right
            anchors.rightMargin: root.theme.screenHorizontal
            anchors.verticalCenter: parent.verticalCenter

            ZaveloButton {
                id: doneButton
                objectName: "helpDoneButton"
                title: SignInTexts.done
                emphasis: Emphasis.Secondary
                onActivated: root.close()
            }
        }
    }

    contentItem: SignInHelpTopics {
        controller: root.controller
        theme: root.theme
    }
}
