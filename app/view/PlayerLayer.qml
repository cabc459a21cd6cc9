// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.App
import Zavelo.Screens.Player

// The layer above everything while a session exists: it covers the window and takes every click and key, so
// nothing below reacts while a title plays. The live session wins over an on-demand one that is still closing.
// It shows the player screen of its kind, which the host builds over the application model.
FocusScope {
    id: root

    required property int kind
    required property AppModel app

    objectName: root.kind === Root.Layer.live ? "livePlayerLayer" : "playerLayer"

    PlayerScreenHost {
        id: host
        app: root.app
        kind: root.kind
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }

    Loader {
        anchors.fill: parent
        active: host.box !== null
        focus: true
        sourceComponent: PlayerView {
            box: host.box
            artwork: host.artwork
        }
    }
}
