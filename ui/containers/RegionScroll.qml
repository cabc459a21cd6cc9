pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The vertical scroll container of scrolling pages (download lists, a person's titles, the home, library and
// live TV pages). Its children are stacked top to bottom at the scroll's width (give each `width: parent.width`).
// On a window folded by a horizontal hinge it pages its content: the region columns and grids inside keep their
// items off the hinge strip, and a scroll comes to rest only at a page top, so the strip always falls between
// items. `paged` says whether the content is laid out in pages now.
Flickable {
    id: root

    readonly property bool paged: engine.paged
    default property alias content: body.data

    contentWidth: root.width
    contentHeight: body.height + engine.tail
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    onFlickStarted: engine.flickStarted()
    onMovementStarted: {
        snap.stop();
        engine.movementStarted();
    }
    // A flick that the engine turned into a snap ends its movement too: the snap decides where it rests.
    onMovementEnded: engine.movementEnded(snap.running)

    ScrollBar.vertical: ScrollBar {
        objectName: "regionScrollBar"
    }

    RegionScrollEngine {
        id: engine
        objectName: "regionScrollEngine"
        flickable: root
        onSnapTo: (contentY, animated) => {
            snap.stop();
            snap.to = contentY;
            if (animated)
                snap.start();
            else
                root.contentY = contentY;
            root.cancelFlick();
        }
    }

    NumberAnimation {
        id: snap
        target: root
        property: "contentY"
        duration: root.ZaveloEnvironment.theme.layoutSettleDuration * 1000
        easing.type: Easing.InOutQuad
    }

    Column {
        id: body
        objectName: "regionScrollBody"
        width: root.width
        ZaveloRegion.context: engine.stacked ? engine.context : null
    }

    FocusFollower {
        container: body
        onFocusedWithin: (child, frame) => {
            const least = ScrollRules.leastScroll(root.contentY, root.height, frame.y, frame.height, 0,
                                                  root.contentHeight - root.height);
            root.contentY = least === root.contentY ? least : engine.restShowing(least, frame.y);
        }
    }

    // A paged scroll turns its wheel into page steps; without pages the flickable scrolls by the wheel itself.
    WheelHandler {
        target: null
        enabled: root.paged && !Motion.screenReader
        acceptedDevices: PointerDevice.Mouse
        onWheel: event => engine.wheelTurned(event.angleDelta.y)
    }

    ScrollEdge {
        flickable: root
    }
}
