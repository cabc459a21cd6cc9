pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// A downloaded show's page in a wide window: its seasons as a grid without a heading, under the show's name. A
// cell per season opens the season's downloads, or in edit mode asks to remove them. Every line is as tall as the
// first season's cell, and only the lines on screen exist.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property string seriesID
    /// The page's edit mode, in which a season's cell asks to remove its downloads.
    required property bool editing
    /// The large page title, the show's name while the show has downloads; none when empty.
    property string macTitle: ""

    signal push(var route)
    /// The user brought the season at that place in the show's order to the top, or gave it the keyboard.
    signal shown(int index, bool focused)
    /// Asks the cell at that place to take the keyboard, once its line exists.
    signal focusRequested(int index)

    /// Where the user last was, which a new column count keeps.
    property int shownIndex: 0
    property bool shownFocused: false
    /// The grid has opened where its host asked; until then the focus its first cell takes is not the user's.
    property bool opened: false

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

    /// Opens at the season at that place in the show's order, with the keyboard on it when `focused`.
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
        objectName: "seasonsPage"
        anchors.fill: parent
        focus: true
        macTitle: root.macTitle
        topGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)
        // The first line whose cells show: a line's gap lies below its cells.
        onMovementEnded: root.report(Math.max(0, page.indexAt(page.width / 2, Math.max(page.contentY, 0)
                                                              + root.theme.itemGap + 1)) * root.columns, false)
        model: WideSeasonRows {
            id: seasons
            objectName: "seasonRows"
            model: root.downloads
            seriesID: root.seriesID
            columns: root.columns
        }
        delegate: FocusScope {
            id: slot
            required property int index
            required property var ids
            required property var cells

            width: page.width
            height: probe.implicitHeight + root.theme.itemGap
            onActiveFocusChanged: if (slot.activeFocus) page.follow(slot.index)

            Row {
                objectName: "seasonLine"
                x: page.inset
                spacing: root.theme.rowColumnGap

                Repeater {
                    model: slot.ids

                    WideGroupEntry {
                        id: entry
                        required property int index
                        readonly property var cell: slot.cells[entry.index]
                        readonly property int place: slot.index * root.columns + entry.index

                        objectName: "seasonEntry"
                        width: root.cellWidth
                        height: probe.implicitHeight
                        transform: Translate {
                            x: root.folded ? root.folded.cellShift(entry.index,
                                                                   root.cellWidth + root.theme.rowColumnGap,
                                                                   root.theme.rowColumnGap) : 0
                        }
                        focus: entry.index === 0
                        downloads: root.downloads
                        editing: root.editing
                        title: entry.cell.title
                        line: entry.cell.line
                        still: entry.cell
                        onOpen: root.push(seasons.openRoute(entry.cell.id))
                        onRemove: seasons.remove(entry.cell.id)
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

    // The first season's cell, never shown: it measures the lines.
    WideGroupEntry {
        id: probe
        width: root.cellWidth
        visible: false
        enabled: false
        downloads: root.downloads
        editing: root.editing
        still: undefined
        title: seasons.probeTitle
        line: seasons.probeLine
    }
}
