pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Zavelo.Ui
import Zavelo.Playback
import Zavelo.Screens.Player

// The small picture-in-picture window: a frameless top-level window of its own that asks to stay above the others,
// with the picture, play and pause, "Back to the App" and close. It moves when dragged and resizes from its
// bottom trailing corner, keeping the picture's proportions. It comes up in front with the keyboard, every time
// it opens (a window shown again is not raised by itself), and takes Space and Escape.
Window {
    id: root

    required property PlayerBox box

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property PictureInPictureWindow pictureInPicture: root.box.pictureInPicture

    objectName: "pictureInPictureWindow"
    title: PlayerTexts.pictureInPicture
    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    width: 480
    height: root.width * 9 / 16
    minimumWidth: 240
    color: "black"
    visible: root.pictureInPicture.windowOpen
    onVisibleChanged: {
        if (root.visible) {
            root.raise()
            root.requestActivate()
        }
    }
    onFrameSwapped: root.pictureInPicture.windowFrameSwapped()
    // Connected, so that a window without graphics reports a failed start instead of ending the program.
    onSceneGraphError: root.pictureInPicture.windowFailed()
    // The window manager's close is the window's own close.
    onClosing: close => {
        close.accepted = false
        root.pictureInPicture.close()
    }

    FocusScope {
        anchors.fill: parent
        focus: true
        Keys.onPressed: event => event.accepted = root.box.pictureInPictureKeyPressed(event.key)

        MpvRenderItem {
            objectName: "pictureInPictureVideo"
            anchors.fill: parent
            player: root.pictureInPicture.windowHoldsPlayer ? root.box.player : null
            onReleased: root.pictureInPicture.windowReleased()
            onFailed: root.pictureInPicture.windowFailed()
        }

        DragHandler {
            target: null
            onActiveChanged: if (active) root.startSystemMove()
        }

        Row {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: root.theme.lineGap
            spacing: root.theme.actionGap

            ZaveloButton {
                objectName: "pictureInPicturePlayPause"
                title: root.box.transport.paused ? PlayerTexts.play : PlayerTexts.pause
                emphasis: Emphasis.Secondary
                onActivated: root.box.transport.togglePause()
            }

            ZaveloButton {
                objectName: "backToTheApp"
                title: PlayerTexts.backToTheApp
                emphasis: Emphasis.Secondary
                onActivated: root.pictureInPicture.backToApp()
            }
        }

        ZaveloCloseButton {
            objectName: "pictureInPictureClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: root.theme.lineGap
            onActivated: root.pictureInPicture.close()
        }

        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: root.theme.minTouchTarget / 2
            height: width
            color: "transparent"

            DragHandler {
                target: null
                onActiveChanged: if (active) root.startSystemResize(Qt.RightEdge | Qt.BottomEdge)
            }
        }
    }
}
