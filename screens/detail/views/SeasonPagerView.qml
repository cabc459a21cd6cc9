pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// A horizontal pager with one page per season inside the title page. It reaches past the page's margins, holds
// its height still while it moves, and comes to rest on one page: a swipe, a flick or a sideways wheel selects
// the season it lands on; a season picked elsewhere slides in when it is next to the shown one and fades in
// otherwise. Only the page it rests on takes input and is seen by assistive technology. Vertical wheel turns go
// to the page. The left and right arrow keys step to the page beside as a swipe does, and the keyboard focus
// follows to the new page. The pager itself takes the keyboard, so that a season without rows can be left too:
// Ctrl with an arrow key picks the neighbouring season as its card does, and a screen reader offers the same
// steps as "Next Season" and "Previous Season".
Item {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    required property string revealing
    /// The row is brought to the top under the bar instead of centred.
    property bool revealAtTop: false
    /// The pager stands in the second pane of a window divided by a hinge.
    property bool foldPresent: false

    signal released

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real inset: root.theme.screenHorizontal
    property int fadeToken: 0
    /// The page an arrow key stepped to, until the focus has moved there.
    property int keyLanding: -1

    objectName: "seasonPagerView"
    implicitHeight: Math.max(0, pager.height)
    opacity: 1

    SeasonPager {
        id: pager
        page: root.page
        reduceMotion: Motion.reduceMotion
        contentY: root.scroller.contentY
        maxY: Math.max(0, root.scroller.contentHeight - root.scroller.height)

        onSlideTo: index => slide.go(index)
        onJumpTo: index => list.positionViewAtIndex(index, ListView.Beginning)
        onFadeOut: token => fade.run(0, token)
        onFadeIn: token => fade.run(1, token)
        onUnfade: fade.run(1, -1)
        onLift: (by, animate) => lift.go(root.scroller.contentY + by, animate)
    }

    Binding {
        target: root.page.seasons
        property: "pagerBusy"
        value: pager.busy
    }

    Component.onDestruction: root.page.seasons.pagerBusy = false

    function stepByKey(forward: bool): bool {
        const index = pager.keyTarget(Math.round(list.contentX / Math.max(1, list.width)), list.count, forward)
        if (index < 0)
            return false
        // The page being left is disabled while the pager moves: the pager holds the focus meanwhile.
        list.forceActiveFocus(Qt.OtherFocusReason)
        root.keyLanding = index
        slide.go(index)
        return true
    }

    // The page being left is disabled while the pager moves, and a row of it may hold the focus: the pager takes it.
    function stepSeason(forward: bool): bool {
        if (!pager.step(forward))
            return false
        list.forceActiveFocus(Qt.TabFocusReason)
        return true
    }

    function landFocus() {
        const landed = root.keyLanding >= 0 ? list.itemAtIndex(root.keyLanding) as SeasonPagerPage : null
        if (landed === null || !landed.enabled)
            return
        root.keyLanding = -1
        const control = landed.firstControl()
        if (control !== null)
            control.forceActiveFocus(Qt.TabFocusReason)
    }

    Connections {
        target: pager
        function onBusyChanged() { Qt.callLater(root.landFocus) }
    }

    // How far the page is scrolled past the pager's top, kept for the start of a move.
    Connections {
        target: root.scroller
        function onContentYChanged() {
            pager.scrolledPast = Math.max(0, root.scroller.contentY + root.barHeight
                                          - root.mapToItem(root.scroller.contentItem, 0, 0).y)
        }
    }

    onWidthChanged: pager.paneWidthChanged()

    ListView {
        id: list
        objectName: "seasonPager"
        x: -root.inset
        width: root.width + 2 * root.inset
        height: root.height
        clip: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.DragOverBounds
        flickableDirection: Flickable.HorizontalFlick
        cacheBuffer: list.width
        keyNavigationEnabled: false
        activeFocusOnTab: true
        // Without a current page the list, a focus scope, keeps the focus it takes rather than passing it to a page.
        currentIndex: -1
        model: root.page.seasons.seasonPages

        Accessible.role: Accessible.Pane
        Accessible.name: pager.seasonTitle

        Keys.onLeftPressed: event => event.accepted = (event.modifiers & Qt.ControlModifier) ? root.stepSeason(false)
                                                                                              : root.stepByKey(false)
        Keys.onRightPressed: event => event.accepted = (event.modifiers & Qt.ControlModifier) ? root.stepSeason(true)
                                                                                               : root.stepByKey(true)

        EpisodeRowActions {
            names: pager.stepNames
            onTriggered: name => pager.runStep(name)
        }

        Component.onCompleted: list.positionViewAtIndex(pager.indexOf(root.page.seasons.selectedSeasonID), ListView.Beginning)
        onMovementStarted: pager.dragged()
        onFlickStarted: pager.flicked()
        onMovementEnded: slide.go(Math.round(list.contentX / Math.max(1, list.width)))

        delegate: SeasonPagerPage {
            width: list.width
            height: list.height
            seasonPager: pager
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.barHeight
            foldPresent: root.foldPresent
            inset: root.inset
            revealing: root.revealing
            revealAtTop: root.revealAtTop
            onReleased: root.released()
        }
    }

    Rectangle {
        objectName: "seasonPagerFocusRing"
        anchors.fill: parent
        radius: root.theme.lineGap
        color: "transparent"
        border.color: root.theme.accentTint
        border.width: root.theme.fieldEdgeWidth
        // The list is a focus scope, active while one of its rows has the focus: the ring is for the pager itself,
        // which also holds the focus for a moment while an arrow key carries it from one page's rows to the next.
        visible: root.Window.activeFocusItem === list && root.keyLanding < 0
    }

    // A sideways wheel or trackpad turn steps one page, as a swipe does; a vertical one scrolls the page.
    WheelHandler {
        target: null
        parent: list
        orientation: Qt.Horizontal
        onWheel: event => {
            const index = pager.wheelTarget(Math.round(list.contentX / Math.max(1, list.width)), list.count,
                                            event.angleDelta, event.pixelDelta)
            if (index >= 0)
                slide.go(index)
        }
    }

    // Brings the list to a page, then lets the pager settle there.
    NumberAnimation {
        id: slide
        property int index: 0
        target: list
        property: "contentX"
        duration: Motion.reduceMotion ? 0 : root.theme.seasonPushDuration * 1000
        easing.type: Easing.OutCubic
        onFinished: {
            pager.showing(slide.index)
            pager.idle()
        }

        function go(index: int) {
            slide.index = Math.max(0, Math.min(index, list.count - 1))
            slide.stop()
            slide.to = slide.index * list.width
            slide.start()
        }
    }

    NumberAnimation {
        id: fade
        property int token: -1
        target: root
        property: "opacity"
        duration: root.theme.reducedMotionFade * 1000
        easing.type: Easing.InOutQuad
        onFinished: {
            if (fade.token >= 0 && fade.to === 0)
                pager.fadedOut(fade.token)
            else if (fade.token >= 0)
                pager.fadedIn(fade.token)
        }

        function run(to: real, token: int) {
            fade.stop()
            fade.token = token
            fade.to = to
            fade.start()
        }
    }

    NumberAnimation {
        id: lift
        target: root.scroller
        property: "contentY"
        duration: root.theme.seasonPushDuration * 1000
        easing.type: Easing.InOutQuad

        function go(to: real, animate: bool) {
            lift.stop()
            if (animate && !Motion.reduceMotion) {
                lift.to = to
                lift.start()
            } else {
                root.scroller.contentY = to
            }
        }
    }
}
