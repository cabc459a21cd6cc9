pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zavelo.Ui
import Zavelo.Screens.Player

// Our transport controls along the bottom of the picture, on a scrim dark enough for white text over a white
// frame: what plays, then the seek bar between its times across the whole width (on a live channel, what it
// plays instead), then play and pause, mute and volume at the leading edge and picture in picture, full screen
// and close at the trailing edge. The buttons are symbols of a fixed size, so nothing moves when one changes.
// Every control takes the keyboard by Tab only, and the player's own keys (Space, the arrows for seeking and
// volume) go to the box from every control.
Item {
    id: root

    required property PlayerBox box

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property PlayerTransport transport: root.box.transport
    readonly property playerControls controls: root.box.controls
    readonly property bool acts: root.controls.transportEnabled
    // Both times are as wide as the widest time of the title, so the seek bar keeps its width as time passes.
    readonly property real timeWidth: Math.ceil(root.transport.widestClockWidth(
        root.transport.durationText, root.theme.font(FontRole.Caption, root.ZaveloEnvironment.textSize)))

    implicitHeight: rows.implicitHeight + 2 * root.theme.lineGap

    Binding {
        target: root.transport
        property: "timesShown"
        value: root.visible
    }

    // Fades in above the bar, then lies under all of it at the full dim.
    Rectangle {
        objectName: "transportScrim"
        anchors.fill: parent
        anchors.topMargin: -root.theme.minTouchTarget
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop {
                position: root.theme.minTouchTarget / (root.height + root.theme.minTouchTarget)
                color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity)
            }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity) }
        }
    }

    // Clicks on the bar's background stay off the picture below.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: root.box.activity()
    }

    ColumnLayout {
        id: rows
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.lineGap
        anchors.bottomMargin: root.theme.lineGap
        spacing: 0

        ZaveloLabel {
            objectName: "playingTitle"
            Layout.fillWidth: true
            visible: root.controls.title.length > 0
            text: root.controls.title
            font: FontRole.Headline
            color: ColorRole.ContentOnMedia
            lineLimit: 1
        }

        ZaveloLabel {
            objectName: "playingSubtitle"
            Layout.fillWidth: true
            visible: root.controls.subtitle.length > 0
            text: root.controls.subtitle
            font: FontRole.Caption
            color: ColorRole.ContentOnMediaSecondary
            lineLimit: 1
        }

        RowLayout {
            objectName: "timelineRow"
            Layout.fillWidth: true
            visible: root.controls.seekable
            spacing: root.theme.actionGap

            ZaveloLabel {
                objectName: "positionText"
                Layout.preferredWidth: root.timeWidth
                text: root.transport.positionText
                font: FontRole.Caption
                color: ColorRole.ContentOnMedia
                lineLimit: 1
                horizontalAlignment: Text.AlignRight
            }

            ZaveloSlider {
                id: seekBar
                objectName: "seekBar"
                Layout.fillWidth: true
                from: 0
                to: Math.max(root.transport.duration, 1)
                value: root.transport.position
                buffered: root.transport.buffered
                toolTipText: root.transport.clockTextAt(seekBar.hoverValue)
                enabled: root.acts && root.transport.duration > 0
                activeFocusOnTab: true
                focusPolicy: Qt.TabFocus
                Accessible.name: PlayerTexts.position
                Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
                onMoved: root.transport.seekTo(value)
            }

            ZaveloLabel {
                objectName: "durationText"
                Layout.preferredWidth: root.timeWidth
                text: root.transport.durationText
                font: FontRole.Caption
                color: ColorRole.ContentOnMedia
                lineLimit: 1
            }
        }

        LiveTitles {
            objectName: "liveTitles"
            Layout.fillWidth: true
            visible: root.controls.live
            controls: root.controls
        }

        RowLayout {
            objectName: "buttonRow"
            Layout.fillWidth: true
            spacing: root.theme.lineGap

            TransportSymbolButton {
                readonly property transportButton button: TransportButtons.playPause(root.transport.paused)
                id: playPause
                objectName: "playPauseButton"
                box: root.box
                title: playPause.button.title
                symbol: playPause.button.symbol
                enabled: root.acts
                onActivated: root.transport.togglePause()
            }

            TransportSymbolButton {
                readonly property transportButton button: TransportButtons.mute(root.transport.muted)
                id: mute
                objectName: "muteButton"
                box: root.box
                title: mute.button.title
                symbol: mute.button.symbol
                enabled: root.acts
                onActivated: root.transport.toggleMute()
            }

            ZaveloSlider {
                objectName: "volumeSlider"
                from: 0
                to: 100
                value: root.transport.volume
                enabled: root.acts
                activeFocusOnTab: true
                focusPolicy: Qt.TabFocus
                Accessible.name: PlayerTexts.volume
                Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
                onMoved: root.transport.setVolume(value)
            }

            Item {
                Layout.fillWidth: true
            }

            TransportSymbolButton {
                readonly property transportButton button: TransportButtons.pictureInPicture()
                id: pictureInPicture
                objectName: "pictureInPictureButton"
                box: root.box
                title: pictureInPicture.button.title
                symbol: pictureInPicture.button.symbol
                visible: root.box.pictureInPicture.available
                onActivated: root.box.pictureInPicture.start()
            }

            TransportSymbolButton {
                readonly property transportButton button: TransportButtons.fullScreen(root.box.fullScreen)
                id: fullScreen
                objectName: "fullScreenButton"
                box: root.box
                title: fullScreen.button.title
                symbol: fullScreen.button.symbol
                onActivated: root.box.toggleFullScreen()
            }

            TransportSymbolButton {
                readonly property transportButton button: TransportButtons.close()
                id: closeButton
                objectName: "playerCloseButton"
                box: root.box
                title: closeButton.button.title
                symbol: closeButton.button.symbol
                onActivated: root.box.close()
            }
        }
    }
}
