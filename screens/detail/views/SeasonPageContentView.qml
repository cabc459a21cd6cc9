pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// One season's episode area: the rows, skeleton rows while they load, or what stands in their place when the
// season has none or could not be read. A row opens the episode's page; its play button plays it; its context
// menu holds the episode's item actions. The episode in `revealing` is centred on the page once its row is there.
Item {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// A DetailPage.EpisodesState.
    required property int pageState
    /// EpisodeRowContent rows.
    required property CountedListModel rows
    /// The season's episode count, or undefined.
    required property var childCount
    /// The episode waiting for its row to be centred.
    property string revealing

    signal revealed

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property int state: root.pageState

    implicitHeight: root.state === DetailPage.EpisodesState.rows ? rows.height
                  : root.state === DetailPage.EpisodesState.loading ? placeholders.implicitHeight
                  : Math.max(message.implicitHeight, root.layout.seasonStateHeight(root.theme))

    function reveal() {
        const row = root.revealing === "" ? null : rows.itemAtIndex(root.page.rowIndex(root.revealing))
        if (row === null)
            return
        const top = row.mapToItem(root.scroller.contentItem, 0, 0).y
        // The page lays its sections out after the rows: wait until it reaches past the row.
        if (root.scroller.contentHeight < top + row.height)
            return
        root.scroller.contentY = DetailPageRules.centredOffset(root.scroller.height, root.scroller.contentHeight, top,
                                                               row.height, root.barHeight)
        root.revealed()
    }

    /// The first control the keyboard reaches on this season, if it shows one.
    function firstControl(): Item {
        if (root.state === DetailPage.EpisodesState.rows)
            return rows.itemAtIndex(0)
        return retry.visible ? retry : null
    }

    onRevealingChanged: Qt.callLater(root.reveal)

    Connections {
        target: root.scroller
        function onContentHeightChanged() { Qt.callLater(root.reveal) }
    }

    // The rows fill the window's row columns; every grid line is as tall as the tallest row, so that rows side by
    // side line up.
    GridView {
        id: rows
        objectName: "episodeRows"

        readonly property int columns: root.layout.rowColumns(root.theme)
        /// The natural height of the tallest row made so far; rows report it as they come and change.
        property real tallest: 0

        // Each row keeps the column gap on its trailing side, so the view is one gap wider than the columns.
        width: root.width + root.theme.rowColumnGap
        height: rows.contentHeight
        visible: root.state === DetailPage.EpisodesState.rows
        interactive: false
        cellWidth: rows.width / rows.columns
        cellHeight: rows.tallest + root.theme.itemGap
        model: root.rows
        onContentHeightChanged: Qt.callLater(root.reveal)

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
            onSelect: root.page.openEpisode(row.rowId)
            onPlay: root.page.playEpisode(row.rowId)

            ItemContextMenuArea {
                actions: root.page.browse.itemActions
                item: row.item
                place: ItemMenu.Place.episodeList
            }
        }
    }

    Grid {
        id: placeholders
        objectName: "episodePlaceholders"
        width: root.width
        visible: root.state === DetailPage.EpisodesState.loading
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
        visible: root.state === DetailPage.EpisodesState.empty || root.state === DetailPage.EpisodesState.failed
        spacing: root.theme.actionGap

        ZaveloLabel {
            objectName: "episodesMessageText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.state === DetailPage.EpisodesState.failed ? DetailPageTexts.episodesFailed
                                                                : DetailPageTexts.noEpisodes
            font: FontRole.Headline
            color: ColorRole.ContentSecondary
        }

        ActionButton {
            id: retry
            objectName: "episodesRetry"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.state === DetailPage.EpisodesState.failed && !root.page.model.reloadFailed
            title: StatePanelTexts.tryAgain
            emphasis: Emphasis.Secondary
            onActivated: root.page.retrySeason()
        }
    }
}
