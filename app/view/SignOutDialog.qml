pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.App

// "Sign out?" over the offline content or the signed-in window: open while the model holds a sign-out prompt;
// closing it by either button clears the prompt, and "Sign Out" also signs out. The question measures the window it
// covers: it is as wide as a message may be in that layout but never wider than the window less its margins, its
// buttons stack when the text size leaves no room for them side by side, and its words scroll above the buttons when
// it would be taller than the window.
Dialog {
    id: root

    required property RootModel rootModel

    readonly property zaveloTheme theme: measured.ZaveloEnvironment.theme
    readonly property color canvas: root.theme.roleColor(ColorRole.Canvas)
    readonly property real margin: root.theme.cardGap * 2
    readonly property bool scrolls: FirstFit.index([texts.implicitHeight, 0], scroller.height) === 1
    readonly property bool stacked: FirstFit.index([confirmButton.implicitWidth + root.theme.cardGap
                                                    + cancelButton.implicitWidth, 0],
                                                   panel.width - 2 * root.margin) === 1

    objectName: "signOutDialog"
    modal: true
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    closePolicy: Popup.CloseOnEscape
    visible: root.rootModel.signOutPromptShown

    onClosed: root.rootModel.dismissSignOutPrompt()
    onOpened: cancelButton.forceActiveFocus()

    background: null

    T.Overlay.modal: Rectangle {
        objectName: "signOutDim"
        color: Qt.rgba(root.canvas.r, root.canvas.g, root.canvas.b, root.theme.cardDimOpacity)
    }

    contentItem: MeasuredLayout {
        id: measured

        // The panel colour is translucent; the canvas under it keeps the content below from showing through.
        Rectangle {
            id: panel
            objectName: "signOutPanel"
            anchors.centerIn: parent
            width: Math.min(measured.ZaveloEnvironment.layout.messagePanelWidth(root.theme),
                            measured.width - 2 * root.theme.screenHorizontal)
            height: Math.min(texts.implicitHeight + root.margin + buttons.height + 2 * root.margin,
                             measured.height - 2 * root.theme.screenVertical)
            radius: root.theme.panelRadius
            color: root.canvas

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: root.theme.roleColor(ColorRole.Panel)
            }

            // The words scroll when the window is too short for them; the buttons below them stay in view.
            Flickable {
                id: scroller
                objectName: "signOutScroll"
                x: root.margin
                y: root.margin
                width: panel.width - 2 * root.margin
                height: buttons.y - root.margin - scroller.y
                clip: root.scrolls
                interactive: root.scrolls
                contentWidth: scroller.width
                contentHeight: texts.implicitHeight

                ScrollBar.vertical: ScrollBar {
                    policy: root.scrolls ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                }

                Item {
                    id: texts
                    width: scroller.width
                    implicitHeight: message.y + message.height

                    ZaveloLabel {
                        id: question
                        objectName: "signOutQuestion"
                        width: texts.width
                        height: question.implicitHeight
                        text: RootTexts.signOutQuestion
                        font: FontRole.Headline
                        horizontalAlignment: Text.AlignHCenter
                        Accessible.role: Accessible.Heading
                    }

                    ZaveloLabel {
                        id: message
                        objectName: "signOutMessage"
                        y: question.height + (message.visible ? root.margin : 0)
                        width: texts.width
                        height: message.visible ? message.implicitHeight : 0
                        visible: root.rootModel.signOutMessage.length > 0
                        text: root.rootModel.signOutMessage
                        color: ColorRole.ContentSecondary
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            Item {
                id: buttons
                objectName: "signOutButtons"
                x: (panel.width - buttons.width) / 2
                y: panel.height - root.margin - buttons.height
                width: root.stacked ? Math.max(confirmButton.implicitWidth, cancelButton.implicitWidth)
                                    : confirmButton.implicitWidth + root.theme.cardGap + cancelButton.implicitWidth
                height: root.stacked ? confirmButton.implicitHeight + root.theme.cardGap + cancelButton.implicitHeight
                                     : Math.max(confirmButton.implicitHeight, cancelButton.implicitHeight)

                ZaveloButton {
                    id: confirmButton
                    objectName: "confirmSignOutButton"
                    x: root.stacked ? (buttons.width - confirmButton.width) / 2 : 0
                    width: confirmButton.implicitWidth
                    height: confirmButton.implicitHeight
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
                    x: root.stacked ? (buttons.width - cancelButton.width) / 2
                                    : confirmButton.width + root.theme.cardGap
                    y: root.stacked ? confirmButton.height + root.theme.cardGap : 0
                    width: cancelButton.implicitWidth
                    height: cancelButton.implicitHeight
                    title: RootTexts.cancel
                    emphasis: Emphasis.Secondary
                    onActivated: root.close()
                }
            }
        }
    }
}
