pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One character of a code tile display, with its coloured underline; pops in on its own motion unless settled.
Item {
    id: root

    required property string character
    required property color underline
    required property popMotion motion
    required property bool settled

    /// Starts the pop-in over: hidden at once, then in on the motion; a settled tile is simply there.
    function popIn() { if (root.settled) root.opacity = 1; else pop.restart() }

    opacity: 0
    Accessible.ignored: true

    Component.onCompleted: root.popIn()

    SequentialAnimation {
        id: pop
        PropertyAction { target: root; property: "opacity"; value: 0 }
        PropertyAction { target: root; property: "scale"; value: root.motion.startScale }
        PauseAnimation { duration: root.motion.delay }
        ParallelAnimation {
            NumberAnimation {
                target: root; property: "scale"; to: 1
                duration: root.motion.duration; easing: root.motion.easing
            }
            NumberAnimation {
                target: root; property: "opacity"; to: 1
                duration: root.motion.duration; easing: root.motion.easing
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.ZaveloEnvironment.theme.artworkRadius
        color: root.ZaveloEnvironment.theme.surface
    }

    // The underline follows the tile's rounded bottom corners: the bottom strip of a tile-shaped rounded
    // rectangle in the underline colour.
    Item {
        objectName: "underline"
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.ZaveloEnvironment.theme.codeUnderline
        clip: true

        Rectangle {
            anchors.bottom: parent.bottom
            width: root.width
            height: root.height
            radius: root.ZaveloEnvironment.theme.artworkRadius
            color: root.underline
        }
    }

    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font: root.ZaveloEnvironment.theme.font(FontRole.Display, root.ZaveloEnvironment.textSize)
        color: root.ZaveloEnvironment.theme.contentPrimary
        text: root.character
    }
}
