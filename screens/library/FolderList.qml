pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Library

// A folder listing in the list layout: one row per slot in the row columns, empty rows until their page is read.
// It is the page's scroller, so only the rows near the screen exist and only their pages are read. Each row keeps
// the column gap on its trailing side, so give the view one gap more than the columns' width.
LibraryPageGrid {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Across a side-by-side fold each region takes its own row columns, and no row straddles the hinge.
    readonly property var folded: LayoutBindings.foldedRowColumns(root.ZaveloEnvironment.layout, root.theme)
    readonly property int columns: root.folded ? 2 * root.folded.perRegion
                                               : root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real rowWidth: root.folded ? root.folded.width
                                                 : Math.max(10, root.width / root.columns - root.theme.rowColumnGap)

    objectName: "folderList"
    cellWidth: root.width / root.columns
    cellHeight: probe.implicitHeight + root.theme.itemGap
    model: root.grid.slotList

    ScrollBar.vertical: ScrollBar {
        objectName: "folderListScrollBar"
    }

    FolderPlaceholderRow {
        id: probe
        visible: false
        width: root.rowWidth
    }

    delegate: FolderListCell {
        id: row
        width: root.rowWidth
        transform: Translate {
            x: root.folded ? root.folded.cellShift(row.index, root.cellWidth, root.theme.rowColumnGap) : 0
        }
        browse: root.browse
        grid: root.grid
        actions: root.actions
        onFocused: index => root.currentIndex = index
    }
}
