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

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int columns: root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real cellWidth: (page.width - 2 * page.inset - (root.columns - 1) * root.theme.rowColumnGap)
                                      / root.columns
    /// Content has scrolled under the window's title row, which then blurs what lies behind it.
    readonly property bool underTitleRow: page.underTitleRow

    WideDownloadsPage {
        id: page
        objectName: "seasonsPage"
        anchors.fill: parent
        focus: true
        macTitle: root.macTitle
        topGap: ShelfRules.headingGap(root.theme, root.ZaveloEnvironment.textSize)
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

                        objectName: "seasonEntry"
                        width: root.cellWidth
                        height: probe.implicitHeight
                        focus: entry.index === 0
                        downloads: root.downloads
                        editing: root.editing
                        title: entry.cell.title
                        line: entry.cell.line
                        still: entry.cell
                        onOpen: root.push(seasons.openRoute(entry.cell.id))
                        onRemove: seasons.remove(entry.cell.id)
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
