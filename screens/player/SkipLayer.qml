pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Player

// The player's own controls over the picture, above the transport bar: "Preparing video…" at the leading edge,
// and at the trailing edge the skip button while a segment is offered and the tracks button while the chrome
// shows. The tracks button keeps its place in the row while it is hidden.
Item {
    id: root

    required property PlayerBox box
    property bool tracksVisible: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property playerControls controls: root.box.controls

    implicitHeight: Math.max(preparing.implicitHeight, buttons.implicitHeight) + 2 * root.theme.screenVertical
    height: root.implicitHeight

    PlayerCaptionLine {
        id: preparing
        objectName: "preparingCaption"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: root.theme.screenHorizontal
        visible: root.controls.preparing
        text: root.controls.preparingText
        showsActivity: true
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.rightMargin: root.theme.screenHorizontal
        spacing: root.theme.actionGap

        // The button's own fill is translucent: over a bright picture its white title needs the dim behind it.
        Rectangle {
            objectName: "skipBacking"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: skip.implicitWidth
            implicitHeight: skip.implicitHeight
            radius: height / 2
            color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity)
            visible: root.controls.hasSkip

            ZaveloButton {
                id: skip
                objectName: "skipButton"
                anchors.fill: parent
                title: root.controls.skipTitle
                hint: root.controls.skipHint
                onActivated: root.box.skip()
            }
        }

        TracksButton {
            objectName: "tracksButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.controls.hasTracks
            opacity: root.tracksVisible ? 1 : 0
            box: root.box
        }
    }
}
