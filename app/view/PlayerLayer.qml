pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App
import Zavelo.Screens.Player

// The layer above everything while a session exists: it covers the window and takes every click and key, so
// nothing below reacts while a title plays. The live session wins over an on-demand one that is still closing.
// It shows the player screen of its kind, which the host builds over the application model.
FocusScope {
    id: root

    required property RootModel rootModel
    required property AppModel app
    readonly property int kind: root.rootModel.playerLayer
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    /// The player draws its picture under the window's content, where this layer's backing would hide it.
    readonly property bool pictureBeneath: playerView.item !== null && (playerView.item as PlayerView).pictureBeneath
    /// The layer hides the window under it, but for picture in picture, when the window's pages show again.
    readonly property bool coversWindow: host.box === null || !host.box.pictureInPicture.windowOpen

    objectName: root.kind === Root.Layer.live ? "livePlayerLayer" : "playerLayer"

    PlayerScreenHost {
        id: host
        app: root.app
        kind: root.kind
    }

    Rectangle {
        objectName: "playerBacking"
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.PlayerBacking)
        visible: !root.pictureBeneath
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    ContentLoader {
        id: playerView
        anchors.fill: parent
        focus: true
        wanted: host.box !== null
        view: Qt.resolvedUrl("PlayerLayerView.qml")
        inputs: ({host: host})
    }
}
