pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Zavelo.Ui
import Zavelo.Playback
import Zavelo.Artwork
import Zavelo.Screens.Player

// The player of one screen: the picture, our transport bar and the tracks and skip controls over it, the caption,
// and the full-window overlay of the moment; while the small window plays the picture, what plays there and the
// way back. Every decision is the box's; the view lays out, binds and forwards
// the pointer and the keys.
FocusScope {
    id: root

    required property PlayerBox box
    /// The pictures of the signed-in window, for the next-episode card; null leaves the card's placeholder.
    property ArtworkStore artwork: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property playerControls controls: root.box.controls
    readonly property playerOverlay overlay: root.box.overlay
    // The window the view is in; a QQuickWindow, which the QML Window type does not take.
    readonly property var window: root.Window.window
    readonly property int fadeMilliseconds: root.theme.reducedMotionFade * 1000

    /// The picture is drawn under the window's content: nothing under the player may be drawn meanwhile.
    readonly property bool pictureBeneath: video.drawsBeneath

    // The subtitles stand on the transport bar while it shows, and go back down when it has faded out.
    readonly property real subtitleClearance: transport.visible ? transport.height : 0

    objectName: "playerView"
    focus: true
    Keys.onPressed: event => event.accepted = root.box.keyPressed(event.key)
    onSubtitleClearanceChanged: root.placeSubtitles()
    onHeightChanged: root.placeSubtitles()

    function placeSubtitles() {
        // The box is let go before the view while a player closes, and the bar's fade-out still reaches here.
        if (root.box)
            root.box.transport.setSubtitleClearance(root.subtitleClearance, root.height);
    }

    onWindowChanged: root.box.watchWindow(root.window)
    onBoxChanged: root.box.watchWindow(root.window)
    Component.onCompleted: root.box.watchWindow(root.window)

    Binding {
        target: root.box
        property: "fullScreen"
        value: root.window !== null && root.window.visibility === Window.FullScreen
    }

    Connections {
        target: root.box
        function onFullScreenRequested(fullScreen: bool) {
            if (root.window)
                root.window.visibility = fullScreen ? Window.FullScreen : Window.AutomaticVisibility
        }
    }

    Binding {
        target: root.box
        property: "hingePosture"
        value: root.ZaveloRegion.hingePosture
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.playerBacking
        visible: !video.drawsBeneath
    }

    // A half-open hinge stands the picture on the desktop player's backing, whatever the theme.
    Rectangle {
        objectName: "halfOpenBacking"
        anchors.fill: parent
        color: root.box.halfOpenBacking
        visible: root.box.isHalfOpen && !video.drawsBeneath
    }

    // One render context per player: the picture-in-picture window takes the player only after this one let go.
    MpvRenderItem {
        id: video
        objectName: "playerVideo"
        anchors.fill: parent
        player: root.box.pictureInPicture.mainHoldsPlayer ? root.box.player : null
        onReleased: root.box.pictureInPicture.mainReleased()
    }

    Connections {
        target: root.box.pictureInPicture
        function onRaiseMainWindow() {
            root.window.raise()
            root.window.requestActivate()
        }
    }

    // Held as a property rather than a child, so that Qt gives the window no transient parent: it is a top-level
    // window of its own, which stays when the main window is minimised.
    readonly property PictureInPictureView pictureInPictureWindow: PictureInPictureView {
        box: root.box
    }

    MouseArea {
        objectName: "pictureArea"
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: root.box.activity()
        onClicked: root.box.clicked()
        onDoubleClicked: root.box.doubleClicked()
    }

    PlayerCaptionLine {
        objectName: "playerCaption"
        anchors.left: parent.left
        anchors.bottom: transport.visible ? transport.top : parent.bottom
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.bottomMargin: root.theme.screenVertical
        visible: root.controls.hasCaption
        text: root.controls.captionText
        showsActivity: root.controls.captionActivity
    }

    SkipLayer {
        anchors.fill: parent
        box: root.box
        tracksVisible: root.box.chromeShown
        transportClearance: root.subtitleClearance
    }

    TransportBar {
        id: transport
        objectName: "transportBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        box: root.box
        opacity: root.controls.showsTransport && root.box.chromeShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: root.fadeMilliseconds
                easing.type: Easing.InOutQuad
            }
        }
    }

    PlayerOverlayView {
        anchors.fill: parent
        box: root.box
        artwork: root.artwork
        visible: root.overlay.shown
    }

    // Over the picture's place, which the small window has taken, and over its pointer area.
    PictureInPicturePlaceholder {
        objectName: "pictureInPicturePlaceholder"
        anchors.fill: parent
        box: root.box
        visible: root.box.pictureInPicture.windowOpen
    }
}
