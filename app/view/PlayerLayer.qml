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
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    ContentLoader {
        anchors.fill: parent
        focus: true
        wanted: host.box !== null
        view: Qt.resolvedUrl("PlayerLayerView.qml")
        inputs: ({host: host})
    }
}
