pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Library

// A folder listing around a horizontal hinge: the heading and the rows in a region scroll that pages them, whole
// rows to each region, so the hinge always falls between rows. Rows stand the column gap apart across and the
// item gap down, as in the plain listing. Only the pages near the screen are made, so only their rows ask for
// their pages of the folder. While the rows are measured, or where a region cannot take a row, the plain listing
// stands in.
RegionScroll {
    id: root

    required property LibraryPageView page

    readonly property zaveloTheme theme: root.page.theme
    readonly property LibraryGridModel grid: root.page.grid
    readonly property int columns: root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real rowWidth: Math.max(10, (rows.width - (root.columns - 1) * root.theme.rowColumnGap)
                                                  / root.columns)

    objectName: "folderRegionPages"

    LibraryHeading {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        grid: root.grid
        showsControls: !root.page.controlsInTitleRow
    }

    RegionGrid {
        id: rows
        objectName: "folderRegionGrid"
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        count: root.grid.slotList.count
        columns: root.columns
        spacing: root.theme.itemGap
        columnSpacing: root.theme.rowColumnGap
        probe: placeholder
        cell: folderRow

        FolderList {
            width: parent.width + root.theme.rowColumnGap
            height: root.height
            page: root.page
            header: null
            footer: null
            // Hidden while paged, it makes no rows.
            model: rows.paged ? null : root.grid.slotList
        }
    }

    // The page's bottom space; paged, the last page ends the scroll.
    Item {
        width: parent.width
        height: root.paged ? 0 : root.page.bottomInset
    }

    Component {
        id: placeholder

        FolderPlaceholderRow {
            width: root.rowWidth
        }
    }

    // Each row reads its slot again whenever the list changes: a row turns from placeholder to the item in place.
    Component {
        id: folderRow

        FolderListCell {
            id: row
            objectName: "regionFolderRow"
            width: root.rowWidth
            loaded: root.grid.slotList.revision, root.grid.slotList.loadedAt(row.index)
            item: root.grid.slotList.revision, root.grid.slotList.itemAt(row.index)
            browse: root.page.browse
            grid: root.grid
            actions: root.page.browse.actions.contextActions
        }
    }
}
