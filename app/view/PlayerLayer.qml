pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.App

// The layer above everything while a session exists: it covers the window and takes every click and key, so
// nothing below reacts while a title plays. The live session wins over an on-demand one that is still closing.
// Player screens placed here write their picture-in-picture lines through `log`.
Rectangle {
    id: root

    required property int kind

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    function log(line: string) {
        pipLog.write(line)
    }

    objectName: root.kind === Root.Layer.live ? "livePlayerLayer" : "playerLayer"
    color: "black"
    focus: true

    PipLog {
        id: pipLog
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
    }
}
