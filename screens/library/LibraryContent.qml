pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Library

// The body of a library page: the grid's slots as posters (placeholders until their page is read), its
// collections, or its genres as tiles. It is the page's scroller, so only the cells near the screen exist and only
// their pages are read. Each cell keeps the gap on its trailing side, so give the view one gap more than the
// columns' width. A view lays out one list for its whole life: make another when the list changes.
LibraryPageGrid {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    required property int list
    readonly property bool accessible: root.ZaveloEnvironment.accessibilityTextSize
    // Across a side-by-side fold each region takes its own columns, and no cell straddles the hinge.
    readonly property var folded: root.list === LibraryList.Genres
                                  ? LayoutBindings.foldedCategoryColumns(root.ZaveloEnvironment.layout, root.theme,
                                                                          root.accessible)
                                  : LayoutBindings.foldedPosterColumns(root.ZaveloEnvironment.layout, root.theme,
                                                                        root.accessible)
    readonly property int columns: root.folded ? 2 * root.folded.perRegion
                                  : root.list === LibraryList.Genres
                                    ? root.ZaveloEnvironment.layout.categoryColumns(root.theme, root.accessible)
                                    : root.ZaveloEnvironment.layout.posterColumns(root.theme, root.accessible)
    readonly property real gap: root.theme.itemGap
    readonly property real cardWidth: root.folded ? root.folded.width
                                                  : Math.max(10, root.width / root.columns - root.gap)

    objectName: "libraryContent"
    cellWidth: root.width / root.columns
    cellHeight: (root.list === LibraryList.Genres ? genreProbe.implicitHeight : posterProbe.implicitHeight)
                + root.gap
    activeFocusOnTab: false
    model: root.list === LibraryList.Genres ? root.grid.genreList
         : root.list === LibraryList.Collections ? root.grid.collectionList : root.grid.slotList
    delegate: root.list === LibraryList.Genres ? genreCell
            : root.list === LibraryList.Collections ? collectionCell : slotCell

    ScrollBar.vertical: ScrollBar {
        objectName: "libraryScrollBar"
    }

    // A cell's height: a poster of this width, with a subtitle line where any cell may have one, or a genre card.
    PosterCard {
        id: posterProbe
        visible: false
        width: root.cardWidth
        fillsWidth: true
        reservesSubtitle: root.list === LibraryList.Collections || root.grid.holdsFolders
                          || root.grid.listsFolders
    }

    CategoryCard {
        id: genreProbe
        visible: false
        width: root.cardWidth
    }

    Component {
        id: slotCell

        SlotCell {
            id: slot
            width: root.cardWidth
            transform: Translate {
                x: root.folded ? root.folded.cellShift(slot.index, root.cellWidth, root.gap) : 0
            }
            browse: root.browse
            grid: root.grid
            actions: root.actions
            onFocused: index => root.currentIndex = index
        }
    }

    Component {
        id: collectionCell

        ItemCell {
            id: collection
            required property int index
            objectName: "collectionCell"
            width: root.cardWidth
            transform: Translate {
                x: root.folded ? root.folded.cellShift(collection.index, root.cellWidth, root.gap) : 0
            }
            browse: root.browse
            actions: root.actions
            reservesNote: true
            onActiveFocusChanged: if (activeFocus) root.currentIndex = collection.index
        }
    }

    Component {
        id: genreCell

        GenreTile {
            id: genre
            required property int index
            objectName: "genreTile"
            required property string genreID
            width: root.cardWidth
            transform: Translate {
                x: root.folded ? root.folded.cellShift(genre.index, root.cellWidth, root.gap) : 0
            }
            store: root.browse.artwork
            onActivated: root.browse.navigator.openGenre(genre.genreID, genre.name, root.grid.libraryID)
            onActiveFocusChanged: if (activeFocus) root.currentIndex = genre.index
        }
    }
}
