pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

// The scrolling column of the television title page: the summary block one screen high (a share of it for a
// show, so that the seasons show below), a show's sections, then the cast. The column scrolls where the focus
// rules ask, and otherwise as little as shows the focused control.
Flickable {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    contentWidth: root.width
    contentHeight: column.height + root.theme.screenVertical
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    Component.onCompleted: root.focusState.takeDefaultFocus()

    // Whether the running scroll is one the focus rules asked for.
    property bool rulesScroll: false

    function scrollTo(y: real, animated: bool, byRules: bool) {
        const to = Math.max(0, Math.min(y, root.contentHeight - root.height));
        if (scroll.running && scroll.to === to)
            return;
        scroll.stop();
        root.rulesScroll = byRules;
        if (byRules)
            root.followLater = null;
        scroll.to = to;
        if (animated && to !== root.contentY)
            scroll.start();
        else
            root.contentY = to;
    }

    /// The frame of a control that took focus during a scroll the focus rules asked for.
    property var followLater: null

    function follow(frame: rect) {
        root.scrollTo(ScrollRules.leastScroll(root.contentY, root.height, frame.y, frame.height, 0, root.contentHeight),
                      !Motion.reduceMotion, false);
    }

    // The episode row a request asked to centre, while its row is not made yet.
    property string waitingRow

    function centre(episodeID: string, animated: bool) {
        const row = sections.episodes.rowItem(episodeID);
        root.waitingRow = row ? "" : episodeID;
        if (row)
            root.scrollTo(row.mapToItem(column, 0, row.height / 2).y - root.height / 2, animated, true);
    }

    NumberAnimation {
        id: scroll
        target: root
        property: "contentY"
        duration: root.theme.focusDuration * 1000
        easing.type: Easing.InOutQuad
        onFinished: {
            const frame = root.followLater;
            root.followLater = null;
            if (frame)
                root.follow(frame);
        }
    }

    Connections {
        target: root.focusState
        function onScrollRequested(anchor: string, centred: bool, animated: bool) {
            root.waitingRow = "";
            if (anchor === "summary")
                root.scrollTo(summary.y, animated, true);
            else if (anchor === "seasons" && sections.visible)
                root.scrollTo(sections.y + sections.seasons.y, animated, true);
            else
                root.centre(anchor, animated);
        }
    }

    Column {
        id: column
        x: root.theme.screenHorizontal
        width: root.width - 2 * root.theme.screenHorizontal
        spacing: root.theme.section

        TvDetailSummary {
            id: summary
            objectName: "detailSummary"
            width: column.width
            height: root.height * (root.page.title.isShow ? root.theme.showSummaryFraction : 1)
            page: root.page
            focusState: root.focusState
            store: root.store
            hasCast: root.page.cast.cards.count > 0
        }

        TvDetailShowSections {
            id: sections
            width: column.width
            visible: root.page.title.isShow
            page: root.page
            focusState: root.focusState
            store: root.store
            takesFocus: root.focusState.sectionsTakeFocus
            onDown: {
                if (root.page.cast.cards.count > 0)
                    root.focusState.focusOn(root.focusState.personKey(0));
            }
            // Rows come in through layout: a row asked for before it was made is centred once the episodes
            // have their height.
            onEpisodesHeightChanged: {
                if (root.waitingRow !== "")
                    Qt.callLater(root.centre, root.waitingRow, false);
            }
        }

        CastShelf {
            width: column.width
            store: root.store
            people: root.page.cast.cards
            focusState: root.focusState
            takesFocus: root.focusState.sectionsTakeFocus
            Keys.onUpPressed: root.focusState.focusOn(root.focusState.aboveCast())
            onOpen: index => root.page.cast.openPerson(index)
        }
    }

    // A scroll the focus rules asked for goes where it was sent; focus that moved on meanwhile is shown after it.
    FocusFollower {
        container: column
        onFocusedWithin: (child, frame) => {
            if (scroll.running && root.rulesScroll)
                root.followLater = frame;
            else
                root.follow(frame);
        }
    }
}
