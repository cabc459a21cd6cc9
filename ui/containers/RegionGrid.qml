pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A grid of cells inside a region scroll (library grids, folder lists, a person's titles, downloads, channel
// lists). The caller gives the grid in two forms: `plain`, its ordinary grid, a child that takes the region
// grid's width, and the parts the grid needs to cut its rows into the regions around a horizontal hinge
// (`header`, `probe` measuring one row, `cell` for an index, `count` cells in `columns` columns, rows `spacing`
// apart and cells `columnSpacing` apart across a row, `headerGap` under the header). Outside a region scroll,
// without a hinge, or when a region cannot take a row, the grid is its plain form; paged, each region holds whole
// rows, the first page is built at once and the others as they come near.
//
//     RegionGrid {
//         width: parent.width
//         count: model.count
//         columns: 4
//         PosterGrid { width: parent.width; model: model }
//         cell: Component { PosterCell { required property int index } }
//     }
Item {
    id: root

    property int count
    property int columns: 1
    property real spacing
    property real columnSpacing: root.spacing
    property real headerGap
    // Fill the strip and the region after it when the last row ends before the hinge.
    property bool padsToPage: true
    // The grid follows another paged grid in the same scroll.
    property bool afterGrid: false
    default property alias plain: form.data
    property Component header
    property Component probe
    property Component cell
    // Whether the cells are placed into the regions around a hinge now.
    readonly property bool paged: planner.planned

    implicitWidth: form.implicitWidth
    implicitHeight: root.paged ? planner.height : form.height

    RegionGridPlanner {
        id: planner
        item: root
        // Without a cell the paged form cannot be built.
        count: root.cell ? root.count : 0
        columns: root.columns
        spacing: root.spacing
        headerGap: root.headerGap
        hasHeader: root.header !== null
        padsToPage: root.padsToPage
        afterGrid: root.afterGrid
        probeHeight: rowProbe.implicitHeight
        headerHeight: headerProbe.implicitHeight
    }

    Item {
        id: form
        objectName: "regionGridPlain"
        visible: !root.paged
        width: root.width
        implicitWidth: form.childrenRect.width
        height: root.paged ? 0 : form.childrenRect.height
    }

    // The probes measure the header and one row at the grid's width, hidden.
    RegionSlotCells {
        id: headerProbe
        width: root.width
        visible: false
        cell: planner.measuring ? root.header : null
        indexed: false
        sizesCells: false
        begin: 0
        end: 1
    }

    RegionSlotCells {
        id: rowProbe
        width: root.width
        visible: false
        cell: planner.measuring ? (root.probe ?? root.cell) : null
        indexed: root.probe === null
        begin: 0
        end: root.count > 0 ? 1 : 0
        columns: root.columns
        spacing: root.spacing
        columnSpacing: root.columnSpacing
    }

    Column {
        objectName: "regionGridPaged"
        y: planner.lead
        width: root.width
        visible: root.paged

        Repeater {
            model: root.paged ? planner.pages : []

            delegate: Item {
                id: page
                required property int index
                required property var modelData
                width: root.width
                height: page.modelData.height

                // Only the first page is built at once; the others as they come near what shows.
                Column {
                    width: page.width

                    Repeater {
                        model: page.index === 0 || (page.index >= planner.firstNearPage
                                                    && page.index <= planner.lastNearPage) ? page.modelData.slots : []

                        delegate: RegionGridSlot {
                            width: page.width
                            header: root.header
                            cell: root.cell
                            columns: root.columns
                            spacing: root.spacing
                            columnSpacing: root.columnSpacing
                            headerGap: root.headerGap
                            onCellHeight: height => planner.cellHeight(height)
                        }
                    }
                }
            }
        }
    }
}
