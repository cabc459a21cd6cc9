pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// A downloaded season's page in a wide window: its episodes as a grid without a heading, under the season's
// title, and "Remove Season Downloads" after them while the season has downloads. A cell opens the episode's page
// and plays it once it is on the device, or in edit mode asks to remove or cancel it. Every line is as tall as the
// cell of the longest name, and only the lines on screen exist.
FocusScope {
    id: root

    required property DownloadsModel downloads
    /// Null where the page lives without the server.
    required property BrowseModel browse
    required property string seriesID
    /// A season number, or undefined for the episodes without one.
    required property var season
    /// The page's edit mode, in which the cells neither open nor play and show their remove controls.
    required property bool editing
    /// The large page title, the season's.
    property string macTitle: ""

    signal push(var route)
    /// The user brought the episode at that place in the season's order to the top, or gave it the keyboard.
    signal shown(int index, bool focused)
    /// Asks the cell at that place to take the keyboard, once its line exists.
    signal focusRequested(int index)

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Across a side-by-side fold each region takes its own row columns, and no cell straddles the hinge.
    readonly property var folded: LayoutBindings.foldedRowColumns(root.ZaveloEnvironment.layout, root.theme)
    readonly property int columns: root.folded ? 2 * root.folded.perRegion
                                               : root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real cellWidth: root.folded ? root.folded.width
                                                  : (page.width - 2 * page.inset
                                                     - (root.columns - 1) * root.theme.rowColumnGap) / root.columns
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: page.underTitleRow

    /// Where the user last was, which a new column count keeps.
    property int shownIndex: 0
    property bool shownFocused: false
    /// The grid has opened where its host asked; until then the focus its first cell takes is not the user's.
    property bool opened: false

    /// Opens at the episode at that place in the season's order, with the keyboard on it when `focused`.
    function open(index: int, focused: bool) {
        root.shownIndex = index;
        root.shownFocused = focused;
        const line = Math.floor(index / root.columns);
        // The first line opens under the page's title.
        if (line > 0)
            page.positionViewAtIndex(line, ListView.Beginning);
        if (focused)
            root.focusRequested(index);
        root.opened = true;
    }

    function report(index: int, focused: bool) {
        if (!root.opened)
            return;
        root.shownIndex = index;
        root.shownFocused = focused;
        root.shown(index, focused);
    }

    // A new column count makes the lines again, once the grid has them.
    onColumnsChanged: Qt.callLater(root.open, root.shownIndex, root.shownFocused)

    WideDownloadsPage {
        id: page
        objectName: "episodesPage"
        anchors.fill: parent
        focus: true
        macTitle: root.macTitle
        topGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)
        // The first line whose cells show: a line's gap lies below its cells.
        onMovementEnded: root.report(Math.max(0, page.indexAt(page.width / 2, Math.max(page.contentY, 0)
                                                              + root.theme.itemGap + 1)) * root.columns, false)
        model: WideEpisodeRows {
            id: episodes
            objectName: "episodeRows"
            model: root.downloads
            seriesID: root.seriesID
            season: root.season
            columns: root.columns
        }
        // The season's removal comes from its file: Qt 6.4's list views make their footer in a context of their
        // own, where a component written here would refuse to be made.
        footer: Qt.createComponent("WideSeasonFooter.qml", page)
        delegate: FocusScope {
            id: slot
            required property int index
            required property var ids
            required property var records

            width: page.width
            height: probe.implicitHeight + root.theme.itemGap
            onActiveFocusChanged: if (slot.activeFocus) page.follow(slot.index)

            Row {
                objectName: "episodeLine"
                x: page.inset
                spacing: root.theme.rowColumnGap

                Repeater {
                    model: slot.ids

                    WideItemEntry {
                        id: entry
                        required property int index
                        readonly property int place: slot.index * root.columns + entry.index

                        objectName: "episodeEntry"
                        width: root.cellWidth
                        height: probe.implicitHeight
                        transform: Translate {
                            x: root.folded ? root.folded.cellShift(entry.index,
                                                                   root.cellWidth + root.theme.rowColumnGap,
                                                                   root.theme.rowColumnGap) : 0
                        }
                        focus: entry.index === 0
                        downloads: root.downloads
                        browse: root.browse
                        editing: root.editing
                        record: slot.records[entry.index]
                        onOpen: root.push(DownloadRows.detailRoute(entry.itemID))
                        onActiveFocusChanged: if (entry.activeFocus) root.report(entry.place, true)

                        Connections {
                            target: root
                            function onFocusRequested(index: int) {
                                if (index === entry.place)
                                    entry.forceActiveFocus(Qt.TabFocusReason);
                            }
                        }
                    }
                }
            }
        }
    }

    // The longest name's cell, never shown: it measures the lines.
    WideItemEntry {
        id: probe
        width: root.cellWidth
        visible: false
        enabled: false
        downloads: root.downloads
        browse: root.browse
        editing: root.editing
        record: episodes.probe
    }
}
