pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A shelf's row paged around a vertical hinge: each page as wide as the shelf holds the engine's cards before
// the strip and after it, the strip left empty. A gesture comes to rest on a page, a fling or a wheel turn at
// most one page on; keyboard focus on a card brings its page into view.
ListView {
    id: root

    required property RegionShelfEngine engine
    property var cards
    property Component card

    // Pages the row lets go of outlive the engine for a moment when the shelf leaves its region form.
    readonly property real pageWidth: root.engine?.pageWidth ?? 0
    readonly property real cardWidth: root.engine?.cardWidth ?? 0
    readonly property real secondStart: root.engine ? root.engine.first + root.engine.strip + root.engine.margin : 0

    objectName: "shelfPagedRow"
    height: root.contentItem.childrenRect.height
    orientation: ListView.Horizontal
    boundsBehavior: Flickable.StopAtBounds
    // The next page starts right at the shelf's trailing edge.
    clip: true
    currentIndex: -1
    model: root.engine?.pages ?? null

    onFlickStarted: root.engine.flickStarted()
    onMovementStarted: snap.stop()
    // A flick that the engine turned into a snap ends its movement too: the snap decides where it rests.
    onMovementEnded: root.engine.movementEnded(snap.running)

    delegate: Item {
        id: page
        required property int firstBegin
        required property int firstEnd
        required property int secondBegin
        required property int secondEnd
        width: root.pageWidth
        height: Math.max(firstCards.height, secondCards.height)

        ShelfRegionCards {
            id: firstCards
            objectName: "shelfFirstRegion"
            begin: page.firstBegin
            end: page.firstEnd
            cardWidth: root.cardWidth
            // A list view shows its first cards wherever it stands: a region the cards do not reach holds none.
            model: page.firstEnd > page.firstBegin ? root.cards : null
            delegate: root.card
        }

        ShelfRegionCards {
            id: secondCards
            objectName: "shelfSecondRegion"
            x: root.secondStart
            begin: page.secondBegin
            end: page.secondEnd
            cardWidth: root.cardWidth
            model: page.secondEnd > page.secondBegin ? root.cards : null
            delegate: root.card
        }
    }

    Connections {
        target: root.engine
        function onSnapTo(contentX: real, animated: bool) {
            snap.stop();
            snap.to = contentX;
            if (animated)
                snap.start();
            else
                root.contentX = contentX;
            root.cancelFlick();
        }
    }

    NumberAnimation {
        id: snap
        target: root
        property: "contentX"
        duration: root.ZaveloEnvironment.theme.layoutSettleDuration * 1000
        easing.type: Easing.InOutQuad
    }

    FocusFollower {
        container: root.contentItem
        onFocusedWithin: page => root.engine.cardFocused(page.x)
    }

    // A sideways wheel turn pages; an upright one is left to the page's own scroll.
    WheelHandler {
        target: null
        orientation: Qt.Horizontal
        enabled: !Motion.screenReader
        acceptedDevices: PointerDevice.Mouse
        onWheel: event => root.engine.wheelTurned(event.angleDelta.x)
    }
}
