pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The television Live TV page with channels: the header of the previewed channel, with the unreachable line over
// it after a failed reload, above the list of sections. The list is widened on both sides so that a focused
// card's lift is not clipped, fades out at its foot, and scrolls the focused card's row (or its section, for a
// first row) to its top. Arrows move between cards through the rows of both sections.
FocusScope {
    id: root

    required property TvLiveTVScreen screen

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property LiveTVModel model: root.screen.model
    readonly property TvLiveTVScreenFocus focusState: root.screen.focusState
    readonly property int columns: root.screen.columns
    readonly property var shadow: root.theme.liftShadow
    readonly property Flickable scroller: list
    readonly property real inset: Math.max(root.theme.itemGap / 2, root.shadow ? root.shadow.radius : 0)

    // The named part inside `item`, for the scroll that follows focus.
    function named(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = root.named(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function follow(): void {
        const key = root.focusState.focused
        if (key === "")
            return
        const target = root.named(sections, root.focusState.scrollTarget(key, root.columns))
        if (!target)
            return
        scroll.to = Math.max(0, Math.min(target.mapToItem(sections, 0, 0).y,
                                         list.contentHeight - list.height))
        scroll.restart()
    }

    // The played card, back from the live player, comes to the middle of the list at once.
    // A card far from the view is not made: its row (or section, for a first row) stands in for it.
    function centre(id: string): void {
        const card = root.named(sections, id) ?? root.named(sections, root.focusState.scrollTarget(id, root.columns))
        if (!card)
            return
        scroll.stop()
        const middle = card.mapToItem(sections, 0, 0).y + card.height / 2 - list.height / 2
        list.contentY = Math.max(0, Math.min(middle, list.contentHeight - list.height))
    }

    function arrow(columnStep: int, rowStep: int): bool {
        const next = root.focusState.step(root.focusState.focused, columnStep, rowStep, root.columns)
        if (next !== "")
            root.focusState.focused = next
        return next !== ""
    }

    Keys.onLeftPressed: event => event.accepted = root.arrow(-1, 0)
    Keys.onRightPressed: event => event.accepted = root.arrow(1, 0)
    Keys.onUpPressed: event => event.accepted = root.arrow(0, -1)
    Keys.onDownPressed: event => event.accepted = root.arrow(0, 1)

    Connections {
        target: root.focusState
        function onFocusedChanged() {
            root.follow()
        }
    }

    // Later than the focus object's move back to the card, so that this placing wins over the scroll that follows
    // focus.
    Connections {
        target: root.model
        function onReturnTokenChanged() {
            if (root.model.returnTarget !== "")
                Qt.callLater(root.centre, root.model.returnTarget)
        }
    }

    Item {
        id: header
        objectName: "headerRegion"
        width: root.width
        height: root.theme.channelHeaderHeight

        ChannelHeaderView {
            objectName: "channelHeader"
            width: header.width
            height: header.height - root.theme.section
            visible: root.model.focusedChannel !== undefined
            store: root.screen.browse.artwork
            channel: root.model.focusedChannel
            now: root.model.now
            fit: ChannelHeaderFit.Full
        }

        UnreachableRow {
            objectName: "unreachableRow"
            visible: root.model.unreachable
            onRetry: root.model.startLoad()
        }
    }

    Flickable {
        id: list
        objectName: "channelScroll"
        x: -root.inset
        y: header.height
        width: root.width + 2 * root.inset
        height: root.height - header.height
        clip: true
        contentWidth: width
        contentHeight: sections.height + root.theme.heading
        boundsBehavior: Flickable.StopAtBounds

        NumberAnimation {
            id: scroll
            objectName: "followFocus"
            target: list
            property: "contentY"
            duration: root.theme.focusDuration * 1000
            easing.type: Easing.OutCubic
        }

        Column {
            id: sections
            objectName: "sections"
            x: root.inset
            width: root.width
            spacing: root.theme.section
            topPadding: root.theme.heading

            TvLiveTVScreenSection {
                objectName: "section-favourites"
                width: sections.width
                visible: root.model.favoriteChannels.count > 0
                screen: root.screen
                list: root.scroller
                favourites: true
                carriesSort: true
            }

            TvLiveTVScreenSection {
                objectName: "section-all"
                width: sections.width
                visible: root.model.otherChannels.count > 0
                screen: root.screen
                list: root.scroller
                favourites: false
                carriesSort: root.model.favoriteChannels.count === 0
            }

            // Room for the last rows to scroll up to the top of the list.
            Item {
                width: 1
                height: list.height
                Accessible.ignored: true
            }
        }
    }

    Rectangle {
        objectName: "listFade"
        anchors.bottom: list.bottom
        width: root.width
        height: root.theme.heading
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(root.theme.canvas.r, root.theme.canvas.g, root.theme.canvas.b, 0)
            }
            GradientStop {
                position: 1
                color: root.theme.canvas
            }
        }
    }
}
