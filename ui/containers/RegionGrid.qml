pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A grid of cells inside a region scroll (library grids, folder lists, a person's titles, downloads, channel
// lists). The caller gives the grid in two forms: `plain`, its ordinary grid, a child that takes the region
// grid's width, and the parts the grid needs to cut its rows into the regions around a horizontal hinge
// (`header`, `probe` measuring one row, `cell` for an index, `count` cells in `columns` columns, rows `spacing`
// apart, `headerGap` under the header). That paged form is not built, so the grid is always its plain form.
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
    property real headerGap
    // Fill the strip and the region after it when the last row ends before the hinge.
    property bool padsToPage: true
    // The grid follows another paged grid in the same scroll.
    property bool afterGrid: false
    default property alias plain: form.data
    property Component header
    property Component probe
    property Component cell

    implicitWidth: form.implicitWidth
    implicitHeight: form.height

    Item {
        id: form
        objectName: "regionGridPlain"
        width: root.width
        implicitWidth: form.childrenRect.width
        height: form.childrenRect.height
    }
}
