pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The television library page's scroller: the page's heading as its header, then one list of the grid as cells,
// the slots as posters (placeholders until their page is read), the collections as posters, the genres as tiles,
// or, for a folder listing in the list layout, the slots as rows. Posters keep their own width in as many columns
// as fit. Only the cells near the screen exist and only their pages are read; a focus key naming a slot brings its
// cell near the screen first, so that the cell is there to take the focus.
//
// The arrows move focus between the cells; one that leads out of the cells is left to the page. The view moves
// its current cell as Qt's own focus, which a control does not count as the keyboard's: the cell is told the
// keyboard put it there, so that its focus ring shows.
GridView {
    id: root

    enum Cells {
        Slots,
        Collections,
        Genres,
        Rows
    }

    required property TvLibraryScreen screen
    required property int cells

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property BrowseModel browse: root.screen.browse
    readonly property LibraryGridModel grid: root.screen.grid
    readonly property TvLibraryScreenFocus focusState: root.screen.focusState
    readonly property bool rows: root.cells === TvLibraryScreenGrid.Rows
    readonly property real cardWidth: root.rows ? root.width : root.ZaveloEnvironment.layout.posterCardWidth(root.theme)
    readonly property int columns: root.rows ? 1 : LibraryCells.adaptiveColumns(root.width, root.cardWidth, root.theme.itemGap)

    function moveFocus(move, event) {
        if (!root.currentItem?.activeFocus) {
            event.accepted = false
            return
        }
        const before = root.currentIndex
        move()
        if (root.currentIndex === before) {
            event.accepted = false
            return
        }
        root.positionViewAtIndex(root.currentIndex, GridView.Contain)
        const control = root.Window.activeFocusItem as T.Control
        if (control)
            control.focusReason = Qt.TabFocusReason
    }

    objectName: root.rows ? "libraryRows" : "libraryCells"
    clip: false
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    activeFocusOnTab: false
    cellWidth: root.width / root.columns
    cellHeight: (root.cells === TvLibraryScreenGrid.Genres ? genreProbe.implicitHeight
                 : root.rows ? rowProbe.implicitHeight : posterProbe.implicitHeight)
                + (root.rows ? root.theme.folderRowGap : root.theme.itemGap)
    header: Qt.createComponent("TvLibraryScreenGridHeading.qml", Component.PreferSynchronous, root)
    footer: Qt.createComponent("../PageFooter.qml", Component.PreferSynchronous, root)
    model: root.cells === TvLibraryScreenGrid.Genres ? root.grid.genreList
         : root.cells === TvLibraryScreenGrid.Collections ? root.grid.collectionList : root.grid.slotList
    delegate: root.cells === TvLibraryScreenGrid.Genres ? genreCell
            : root.cells === TvLibraryScreenGrid.Collections ? collectionCell
            : root.rows ? rowCell : slotCell

    Keys.onLeftPressed: event => root.moveFocus(root.moveCurrentIndexLeft, event)
    Keys.onRightPressed: event => root.moveFocus(root.moveCurrentIndexRight, event)
    Keys.onUpPressed: event => root.moveFocus(root.moveCurrentIndexUp, event)
    Keys.onDownPressed: event => root.moveFocus(root.moveCurrentIndexDown, event)

    ScrollBar.vertical: ScrollBar {
        objectName: "libraryScrollBar"
    }

    // A heading that grows, as the failure notice comes, leaves the page at its top while focus is on the heading
    // or the first row, rather than pushing the heading up.
    Connections {
        target: root.headerItem

        function onHeightChanged() {
            if (root.currentIndex < root.columns)
                root.positionViewAtBeginning()
        }
    }

    Connections {
        target: root.focusState

        function onFocusedChanged() {
            const slot = LibraryCells.focusedSlot(root.focusState.focused, root.count)
            if (slot >= 0 && (root.cells === TvLibraryScreenGrid.Slots || root.rows)) {
                root.currentIndex = slot
                root.positionViewAtIndex(slot, GridView.Contain)
            }
        }
    }

    PosterCard {
        id: posterProbe
        visible: false
        width: root.cardWidth
        reservesSubtitle: root.cells === TvLibraryScreenGrid.Collections || root.grid.holdsFolders
                          || root.grid.listsFolders
    }

    CategoryCard {
        id: genreProbe
        visible: false
        width: root.cardWidth
    }

    FolderListRow {
        id: rowProbe
        visible: false
        width: root.cardWidth
    }

    Component {
        id: slotCell

        TvLibraryScreenSlot {
            width: root.cardWidth
            screen: root.screen
            onFocused: index => root.currentIndex = index
        }
    }

    Component {
        id: rowCell

        TvLibraryScreenRow {
            width: root.cardWidth
            screen: root.screen
            onFocused: index => root.currentIndex = index
        }
    }

    Component {
        id: collectionCell

        ItemCell {
            id: collection
            required property int index
            required property string itemID
            objectName: "collectionCell"
            width: root.cardWidth
            browse: root.browse
            actions: root.browse.actions.contextActions
            reservesNote: true
            fillsWidth: false
            offersMenu: false
            onActiveFocusChanged: if (activeFocus) root.currentIndex = collection.index

            OptionalFocus {
                target: collection
                focusId: "collection-" + collection.itemID
                bound: true
                value: root.focusState.focused
                onMoved: value => root.focusState.focused = value
            }
        }
    }

    Component {
        id: genreCell

        GenreTile {
            id: genre
            required property int index
            required property string genreID
            objectName: "genreTile"
            width: root.cardWidth
            store: root.browse.artwork
            onActivated: root.browse.navigator.openGenre(genre.genreID, genre.name, root.grid.libraryID)
            onActiveFocusChanged: if (activeFocus) root.currentIndex = genre.index

            OptionalFocus {
                target: genre
                focusId: "genre-" + genre.genreID
                bound: true
                value: root.focusState.focused
                onMoved: value => root.focusState.focused = value
            }
        }
    }
}
