pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One region of a paged region grid: the grid's header when it sits here, then whole rows of its cells, framed
// to the region's height, and the hinge strip after it when one follows.
Item {
    id: root

    required property var modelData
    property Component header
    property Component cell
    property int columns: 1
    property real spacing
    property real columnSpacing
    property real headerGap

    // The tallest cell shown, for the rows of the plan.
    signal cellHeight(real height)

    objectName: "regionGridSlot" + root.modelData.slot
    height: root.modelData.height + root.modelData.stripAfter

    Column {
        width: root.width
        spacing: root.headerGap

        RegionSlotCells {
            width: root.width
            visible: root.modelData.hasHeader
            cell: root.modelData.hasHeader ? root.header : null
            indexed: false
            sizesCells: false
            begin: 0
            end: 1
        }

        RegionSlotCells {
            id: cells
            width: root.width
            cell: root.cell
            begin: root.modelData.begin
            end: root.modelData.end
            columns: root.columns
            spacing: root.spacing
            columnSpacing: root.columnSpacing
            onTallestChanged: root.cellHeight(cells.tallest)
        }
    }
}
