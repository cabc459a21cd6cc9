pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A library page's posters or genre tiles around a horizontal hinge: the heading and the cells in a region
// scroll that pages them, whole rows to each region and a scroll that rests only at a page's top, so the hinge
// always falls between rows. Only the pages near the screen are made, so only their cells exist and only their
// pages are read. While the rows are measured, or where a region cannot take a row, the page's own grid stands
// in. It lays out one list for its whole life.
RegionScroll {
    id: root

    required property LibraryPageView page
    required property int list

    readonly property zaveloTheme theme: root.page.theme
    readonly property LibraryGridModel grid: root.page.grid
    readonly property bool genres: root.list === LibraryList.Genres
    readonly property bool accessible: root.ZaveloEnvironment.accessibilityTextSize
    readonly property int columns: root.genres
                                   ? root.ZaveloEnvironment.layout.categoryColumns(root.theme, root.accessible)
                                   : root.ZaveloEnvironment.layout.posterColumns(root.theme, root.accessible)
    readonly property real gap: root.theme.itemGap
    readonly property real cardWidth: Math.max(10, (cells.width - (root.columns - 1) * root.gap) / root.columns)
    readonly property var rows: root.genres ? root.grid.genreList
                              : root.list === LibraryList.Collections ? root.grid.collectionList
                                                                      : root.grid.slotList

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
        count: root.rows.count
        columns: root.columns
        spacing: root.gap
        probe: root.genres ? genreProbe : posterProbe
        cell: root.genres ? genreCell : root.list === LibraryList.Collections ? collectionCell : slotCell

        LibraryContent {
            width: parent.width + root.gap
            height: root.height
            page: root.page
            list: root.list
            header: null
            footer: null
            // Hidden while paged, it makes no cells.
            model: cells.paged ? null : root.rows
        }
    }

    // The page's bottom space; paged, the last page ends the scroll.
    Item {
        width: parent.width
        height: root.paged ? 0 : root.page.bottomInset
    }

    // A row is as tall as a poster of the cells' width, with a subtitle line where any cell may have one, or as a
    // genre tile.
    Component {
        id: posterProbe

        PosterCard {
            width: root.cardWidth
            fillsWidth: true
            reservesSubtitle: root.list === LibraryList.Collections || root.grid.holdsFolders
                              || root.grid.listsFolders
        }
    }

    Component {
        id: genreProbe

        CategoryCard {
            width: root.cardWidth
        }
    }

    // Each cell reads its row again whenever the list changes: a slot turns from placeholder to poster in place.
    Component {
        id: slotCell

        SlotCell {
            id: slot
            objectName: "regionSlot"
            width: root.cardWidth
            loaded: root.grid.slotList.revision, root.grid.slotList.loadedAt(slot.index)
            item: root.grid.slotList.revision, root.grid.slotList.itemAt(slot.index)
            browse: root.page.browse
            grid: root.grid
            actions: root.page.browse.actions.contextActions
        }
    }

    Component {
        id: collectionCell

        ItemCell {
            id: collection
            required property int index
            readonly property var row: root.grid.collectionList.revision,
                                       root.grid.collectionList.rowAt(collection.index)
            objectName: "regionCollection"
            width: root.cardWidth
            item: collection.row.item
            browse: root.page.browse
            actions: root.page.browse.actions.contextActions
            reservesNote: true
        }
    }

    Component {
        id: genreCell

        GenreTile {
            id: genre
            required property int index
            readonly property var row: root.grid.genreList.revision, root.grid.genreList.rowAt(genre.index)
            objectName: "regionGenre"
            width: root.cardWidth
            name: genre.row.name ?? ""
            mosaic: genre.row.mosaic ?? []
            store: root.page.browse.artwork
            onActivated: root.page.browse.navigator.openGenre(genre.row.genreID, genre.name, root.grid.libraryID)
        }
    }
}
