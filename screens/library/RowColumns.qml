pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A few rows laid out in the row columns of the window: one column when narrow, more on a wide window. Children
// take the column's width. For a long list use a view that makes only the rows on screen.
Grid {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real columnWidth: Math.max(10, (root.width - (root.columns - 1) * root.columnSpacing) / root.columns)

    columns: root.ZaveloEnvironment.layout.rowColumns(root.theme)
    columnSpacing: root.theme.rowColumnGap
    rowSpacing: root.theme.itemGap
}
