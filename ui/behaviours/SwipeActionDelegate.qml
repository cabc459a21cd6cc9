pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Zavelo.Ui

// A list row with one action on its trailing edge. Swiping the row towards its leading edge reveals the action
// button (`title` under the symbol `systemImage`), which runs `actionTriggered` when clicked; a full swipe, well
// across the row, runs it at once. Either way the row is closed again before the action runs. The row's own content
// is its `contentItem`.
SwipeDelegate {
    id: root

    property string title
    property string systemImage

    signal actionTriggered

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // How far the pointer has pulled the row towards its leading edge since it went down, counting the part
    // already revealed when the press began.
    property real pulled: 0
    property real revealedAtPress: 0

    // The row closes at once rather than animated: the action may open an alert, and the row behind it is to be
    // whole, its text in place, by then.
    function runAction() {
        const transition = root.swipe.transition
        root.swipe.transition = null
        root.swipe.close()
        root.swipe.transition = transition
        root.actionTriggered()
    }

    padding: 0
    background: Rectangle { color: root.theme.canvas }

    // A row takes clicks on its revealed action items itself and hands them on through the attached signal.
    swipe.right: Rectangle {
        id: action
        objectName: "swipeActionButton"
        anchors.right: parent.right
        height: root.height
        implicitWidth: Math.max(root.theme.minTouchTarget, actionLabel.implicitWidth)
                       + root.theme.controlInsets.leading + root.theme.controlInsets.trailing
        color: root.theme.swipeAction
        SwipeDelegate.onClicked: root.runAction()
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        Accessible.onPressAction: root.runAction()

        Column {
            anchors.centerIn: parent
            IconImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize).pixelSize
                height: width
                sourceSize: Qt.size(width, height)
                source: ZaveloSymbols.source(root.systemImage)
                color: root.theme.contentOnMedia
            }
            ZaveloLabel {
                id: actionLabel
                text: root.title
                font: FontRole.Caption
                color: ColorRole.ContentOnMedia
            }
        }
    }

    ItemOwner {
        item: root.swipe.rightItem
    }

    swipe.onCompleted: {
        if (GestureRules.isFullSwipe(root.pulled + root.revealedAtPress, root.width))
            root.runAction()
    }

    // Watches the pointer without taking it from the row, which grabs it once the swipe starts and then only
    // reports positions clamped to the action's width.
    PointHandler {
        id: pointer
        onActiveChanged: {
            if (pointer.active) {
                root.pulled = 0
                root.revealedAtPress = root.swipe.rightItem ? -root.swipe.position * root.swipe.rightItem.width : 0
            }
        }
        onPointChanged: {
            if (pointer.active)
                root.pulled = pointer.point.pressPosition.x - pointer.point.position.x
        }
    }
}
