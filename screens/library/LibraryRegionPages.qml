pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A library page's posters around a horizontal hinge: the heading and the slots in a region scroll that pages
// them, whole rows to each region and a scroll that rests only at a page's top, so the hinge always falls
// between rows. Only the pages near the screen are made, so only their cells exist and only their pages are
// read. While the rows are measured, or where a region cannot take a row, the page's own grid stands in.
RegionScroll {
    id: root

    required property PhoneLibrary page

    readonly property zaveloTheme theme: root.page.theme
    readonly property LibraryGridModel grid: root.page.grid
    readonly property bool accessible: root.ZaveloEnvironment.accessibilityTextSize
    readonly property int columns: root.ZaveloEnvironment.layout.posterColumns(root.theme, root.accessible)
    readonly property real gap: root.theme.itemGap
    readonly property real cardWidth: Math.max(10, (cells.width - (root.columns - 1) * root.gap) / root.columns)

    objectName: "libraryRegionPages"

    LibraryHeading {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        grid: root.grid
        showsControls: !root.page.controlsInTitleRow
    }

    RegionGrid {
        id: cells
        objectName: "libraryRegionGrid"
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        count: root.grid.slotList.count
        columns: root.columns
        spacing: root.gap

        // A row is as tall as a poster of the cells' width, with a subtitle line where any cell may have one.
        probe: Component {
            PosterCard {
                width: root.cardWidth
                fillsWidth: true
                reservesSubtitle: root.grid.holdsFolders || root.grid.listsFolders
            }
        }

        cell: Component {
            SlotCell {
                id: slot
                objectName: "regionSlot"
                width: root.cardWidth
                // Read again whenever a page arrives: the slot turns from placeholder to poster in place.
                loaded: root.grid.slotList.revision, root.grid.slotList.loadedAt(slot.index)
                item: root.grid.slotList.revision, root.grid.slotList.itemAt(slot.index)
                browse: root.page.browse
                grid: root.grid
                actions: root.page.browse.itemActions
            }
        }

        LibraryContent {
            width: parent.width + root.gap
            height: root.height
            page: root.page
            list: LibraryList.Slots
            header: null
            footer: null
            // Hidden while paged, it makes no cells.
            model: cells.paged ? null : root.grid.slotList
        }
    }

    // The page's bottom space; paged, the last page ends the scroll.
    Item {
        width: parent.width
        height: root.paged ? 0 : root.page.bottomInset
    }
}
