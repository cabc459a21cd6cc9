pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// One season's episode area: the rows, skeleton rows while they load, or what stands in their place when the
// season has none or could not be read. A row opens the episode's page; its play button plays it; its context
// menu holds the episode's item actions. The episode in `revealing` is centred on the page once its row is there,
// and kept centred while the sections around it are still laying out, until the page is moved from there.
Item {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// A DetailPageSeasons.EpisodesState.
    required property int pageState
    /// EpisodeRowContent rows.
    required property CountedListModel rows
    /// The season's episode count, or undefined.
    required property var childCount
    /// The episode whose row is to be centred.
    property string revealing
    /// The row is brought to the top under the bar instead: the row that was there before the fold came or went.
    property bool revealAtTop: false
    /// The rows stand in the second pane of a window divided by a hinge.
    property bool foldPresent: false
    /// Where the page was scrolled to centre that row, or NaN before it was.
    property real centredAt: NaN

    /// The page was moved away from the centred row, by the user or by the focus.
    signal released

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property int state: root.pageState

    implicitHeight: root.state === DetailPageSeasons.EpisodesState.rows ? shelf.height
                  : root.state === DetailPageSeasons.EpisodesState.loading ? placeholders.implicitHeight
                  : Math.max(message.implicitHeight, root.layout.seasonStateHeight(root.theme))

    /// Where the grid line of row `index` starts in the page's content, and how tall a row is; null before the
    /// first row has told its height.
    function rowFrame(index: int): rect {
        const top = shelf.mapToItem(root.scroller.contentItem, 0, Math.floor(index / rows.columns) * rows.cellHeight).y
        return Qt.rect(0, top, shelf.width, rows.cellHeight - root.theme.itemGap)
    }

    // A row far down a long season is not made until the grid comes near it, so the page is scrolled to where the
    // row will be, worked out from its index, and the grid follows.
    function reveal() {
        const index = root.revealing === "" || root.state !== DetailPageSeasons.EpisodesState.rows
                      ? -1 : root.page.seasons.rowIndex(root.revealing)
        if (index < 0 || rows.tallest <= 0)
            return
        const frame = root.rowFrame(index)
        // The page lays its sections out after the rows: wait until it reaches past the row.
        if (root.scroller.contentHeight < frame.y + frame.height)
            return
        root.centredAt = root.revealAtTop
                ? DetailPageRules.topOffset(root.scroller.height, root.scroller.contentHeight, frame.y, root.barHeight)
                : DetailPageRules.centredOffset(root.scroller.height, root.scroller.contentHeight, frame.y,
                                                frame.height, root.barHeight)
        root.scroller.contentY = root.centredAt
        root.place()
    }

    // The page keeps its offset in bounds when its content shrinks: that is not a move away from the row.
    function movedAway(): bool {
        if (isNaN(root.centredAt))
            return false
        const bounded = Math.min(root.centredAt, Math.max(0, root.scroller.contentHeight - root.scroller.height))
        return Math.abs(root.scroller.contentY - bounded) > 0.5
    }

    /// The first control the keyboard reaches on this season, if it shows one.
    function firstControl(): Item {
        if (root.state !== DetailPageSeasons.EpisodesState.rows)
            return retry.visible ? retry : null
        if (rows.count > 0 && rows.itemAtIndex(0) === null && rows.tallest > 0) {
            // The page is scrolled far past the season's top: bring the first row in as the focus would.
            const frame = root.rowFrame(0)
            root.scroller.contentY = DetailPageRules.revealOffset(root.scroller.contentY, root.scroller.height,
                                                                  root.scroller.contentHeight, frame.y,
                                                                  frame.height, root.barHeight)
            root.place()
        }
        return rows.itemAtIndex(0)
    }

    /// Moves the grid over the part of the season the page's view shows, and sizes it to that part and the grid
    /// line after it, which Tab reaches next: the rows further below the view's edge, where the season starts low
    /// on the page, are the cache's.
    function place() {
        const top = shelf.mapToItem(root.scroller.contentItem, 0, 0).y
        const start = Math.max(0, Math.min(root.scroller.contentY - top, shelf.height))
        const end = Math.max(start, Math.min(shelf.height, root.scroller.contentY + root.scroller.height - top
                                                           + rows.cellHeight))
        rows.y = start
        rows.height = end - start
        rows.contentY = rows.originY + start
        root.page.scrollPlace.placeRows(root.rows, rows.columns, top, rows.cellHeight,
                                        rows.cellHeight - root.theme.itemGap, root.width, root.foldPresent)
    }

    onRevealingChanged: {
        root.centredAt = NaN
        Qt.callLater(root.reveal)
    }
    onYChanged: root.place()

    Connections {
        target: root.scroller
        function onContentHeightChanged() {
            root.place()
            Qt.callLater(root.reveal)
        }
        function onContentYChanged() {
            root.place()
            if (root.movedAway())
                root.released()
        }
        function onHeightChanged() { root.place() }
    }

    // The rows fill the window's row columns; every grid line is as tall as the tallest row, so that rows side by
    // side line up. The shelf is as tall as all the rows, but the grid on it only covers the part of it inside the
    // page's view: it follows the page's scroll position, so that only the rows near the screen are made, however
    // long the season. The rows on screen are made before the page is drawn; those within a margin each side, which
    // the keyboard reaches next, are made in the grid's cache while the page already shows.
    Item {
        id: shelf

        // Each row keeps the column gap on its trailing side, so the grid is one gap wider than the columns.
        width: root.width + root.theme.rowColumnGap
        height: Math.ceil(rows.count / rows.columns) * rows.cellHeight
        visible: root.state === DetailPageSeasons.EpisodesState.rows
        onHeightChanged: root.place()

        GridView {
            id: rows
            objectName: "episodeRows"

            readonly property int columns: root.layout.rowColumns(root.theme)
            /// The natural height of the tallest row made so far; rows report it as they come and change.
            property real tallest: 0
            /// No row is shorter than its thumbnail: the grid's lines start at that, not at nothing, so that the
            /// first layout does not take the whole season for near.
            readonly property real shortest: root.layout.rowThumbnailWidth(root.theme) / root.theme.backdropAspect
            readonly property real margin: root.scroller.height / 2

            width: shelf.width
            cacheBuffer: rows.margin
            interactive: false
            cellWidth: rows.width / rows.columns
            cellHeight: Math.max(rows.tallest, rows.shortest) + root.theme.itemGap
            model: root.rows

            delegate: EpisodeRow {
                id: row

                required property string rowId
                required property var item
                required title
                required metadata
                required summary
                required progress
                required badge
                required resuming
                required downloaded

                objectName: "episodeRow-" + row.rowId
                width: rows.cellWidth - root.theme.rowColumnGap
                height: rows.cellHeight - root.theme.itemGap
                onImplicitHeightChanged: rows.tallest = Math.max(rows.tallest, row.implicitHeight)
                Component.onCompleted: rows.tallest = Math.max(rows.tallest, row.implicitHeight)
                playable: true
                selectable: true
                placeholderSymbol: ZaveloSymbol.TvShows
                picture: ArtworkImage {
                    id: still
                    store: root.store
                    item: row.item
                    kinds: ["primary", "thumb"]
                    pictureWidth: root.layout.usesWideRowThumbnails(root.theme) ? 640 : 480
                }
                hasPicture: still.hasPicture
                pictureSize: still.pictureSize
                onSelect: root.page.seasons.openEpisode(row.rowId)
                onPlay: root.page.seasons.playEpisode(row.rowId)

                ItemContextMenuArea {
                    actions: root.page.browse.actions.contextActions
                    item: row.item
                    place: ItemMenu.Place.episodeList
                }
            }
        }
    }

    Grid {
        id: placeholders
        objectName: "episodePlaceholders"
        width: root.width
        visible: root.state === DetailPageSeasons.EpisodesState.loading
        columns: rows.columns
        columnSpacing: root.theme.rowColumnGap
        rowSpacing: root.theme.itemGap
        Accessible.role: Accessible.StaticText
        Accessible.name: DetailPageTexts.loading

        readonly property int wanted: DetailPageRules.placeholderRows(root.theme, root.childCount)

        readonly property real columnWidth: (placeholders.width - (placeholders.columns - 1) * placeholders.columnSpacing)
                                            / placeholders.columns

        Repeater {
            model: placeholders.wanted

            EpisodePlaceholderRow {
                width: placeholders.columnWidth
            }
        }
    }

    Column {
        id: message
        objectName: "episodesMessage"
        anchors.centerIn: parent
        width: root.width
        visible: root.state === DetailPageSeasons.EpisodesState.empty || root.state === DetailPageSeasons.EpisodesState.failed
        spacing: root.theme.actionGap

        ZaveloLabel {
            objectName: "episodesMessageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.state === DetailPageSeasons.EpisodesState.failed ? DetailPageTexts.episodesFailed
                                                                : DetailPageTexts.noEpisodes
            font: FontRole.Headline
            color: ColorRole.ContentSecondary
        }

        ActionButton {
            id: retry
            objectName: "episodesRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.state === DetailPageSeasons.EpisodesState.failed && !root.page.model.reloadFailed
            title: StatePanelTexts.tryAgain
            emphasis: Emphasis.Secondary
            onActivated: root.page.seasons.retrySeason()
        }
    }
}
