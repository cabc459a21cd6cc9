pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Player

// Our transport controls along the bottom of the picture: play and pause, the position with its times (on a live
// channel, what it plays instead), volume and mute, full screen, and close. The arrow keys on the sliders are the player's own keys (seeking), so they
// go to the box like every other key.
Rectangle {
    id: root

    required property PlayerBox box

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property PlayerTransport transport: root.box.transport
    readonly property bool acts: root.box.controls.transportEnabled

    implicitHeight: row.implicitHeight + 2 * root.theme.lineGap
    gradient: Gradient {
        GradientStop { position: 0; color: "transparent" }
        GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity) }
    }

    // Clicks on the bar's background stay off the picture below.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: root.box.activity()
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.lineGap
        anchors.bottomMargin: root.theme.lineGap
        spacing: root.theme.actionGap

        ZaveloButton {
            objectName: "playPauseButton"
            title: root.transport.paused ? PlayerTexts.play : PlayerTexts.pause
            emphasis: Emphasis.Secondary
            enabled: root.acts
            onActivated: root.transport.togglePause()
        }

        ZaveloLabel {
            objectName: "positionText"
            visible: root.box.controls.seekable
            text: root.transport.positionText
            font: FontRole.Caption
            color: ColorRole.ContentOnMedia
        }

        LiveTitles {
            objectName: "liveTitles"
            Layout.fillWidth: true
            visible: root.box.controls.live
            controls: root.box.controls
        }

        Slider {
            objectName: "seekBar"
            Layout.fillWidth: true
            visible: root.box.controls.seekable
            from: 0
            to: Math.max(root.transport.duration, 1)
            value: root.transport.position
            enabled: root.acts && root.transport.duration > 0
            activeFocusOnTab: true
            Accessible.name: PlayerTexts.position
            Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
            onMoved: root.transport.seekTo(value)
        }

        ZaveloLabel {
            objectName: "durationText"
            visible: root.box.controls.seekable
            text: root.transport.durationText
            font: FontRole.Caption
            color: ColorRole.ContentOnMedia
        }

        ZaveloButton {
            objectName: "muteButton"
            title: root.transport.muted ? PlayerTexts.unmute : PlayerTexts.mute
            emphasis: Emphasis.Secondary
            enabled: root.acts
            onActivated: root.transport.toggleMute()
        }

        Slider {
            objectName: "volumeSlider"
            Layout.preferredWidth: 120
            from: 0
            to: 100
            stepSize: 5
            value: root.transport.volume
            enabled: root.acts
            activeFocusOnTab: true
            Accessible.name: PlayerTexts.volume
            // Left and Right seek like everywhere in the player; Up and Down are the slider's own.
            Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
            Keys.onUpPressed: root.transport.setVolume(root.transport.volume + stepSize)
            Keys.onDownPressed: root.transport.setVolume(root.transport.volume - stepSize)
            onMoved: root.transport.setVolume(value)
        }

        ZaveloButton {
            objectName: "pictureInPictureButton"
            title: PlayerTexts.pictureInPicture
            emphasis: Emphasis.Secondary
            visible: root.box.pictureInPicture.available
            onActivated: root.box.pictureInPicture.start()
        }

        ZaveloButton {
            objectName: "fullScreenButton"
            title: root.box.fullScreen ? PlayerTexts.exitFullScreen : PlayerTexts.enterFullScreen
            emphasis: Emphasis.Secondary
            onActivated: root.box.toggleFullScreen()
        }

        ZaveloCloseButton {
            objectName: "playerCloseButton"
            onActivated: root.box.close()
        }
    }
}
