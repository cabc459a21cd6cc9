pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A few rows laid out in the row columns of the window: one column when narrow, more on a wide window, and each
// region's own columns across a side-by-side fold, where a child moves past the hinge by `shift(index)`. Children
// take the column's width. For a long list use a view that makes only the rows on screen.
Grid {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property var folded: LayoutBindings.foldedRowColumns(root.ZaveloEnvironment.layout, root.theme)
    readonly property real columnWidth: root.folded
                                        ? root.folded.width
                                        : Math.max(10, (root.width - (root.columns - 1) * root.columnSpacing)
                                                   / root.columns)

    function shift(index: int): real {
        return root.folded ? root.folded.cellShift(index, root.columnWidth + root.columnSpacing, root.columnSpacing) : 0
    }

    columns: root.folded ? 2 * root.folded.perRegion : root.ZaveloEnvironment.layout.rowColumns(root.theme)
    columnSpacing: root.theme.rowColumnGap
    rowSpacing: root.theme.itemGap
}
