pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A library page's scroller: a grid view of the page's grid, with the page's heading as its header and the
// page's bottom space as its footer. Qt 6.4's views make their header and footer in a context of their own, where
// a bound component refuses to be made, so both come from files of their own, which read what they show from the
// view.
//
// The arrows move focus between the cells and scroll the focused one into view; Page Up and Page Down move it by
// a screen of rows, Home and End to the first and the last cell, and the view makes only the cells around it. The
// view itself moves its current cell and focuses it, but as Qt's own focus, which a control does not count as the
// keyboard's: the cell is told the keyboard put it there, so that its focus ring shows.
GridView {
    id: root

    required property LibraryPageView page

    readonly property BrowseModel browse: root.page.browse
    readonly property LibraryGridModel grid: root.page.grid
    readonly property ItemContextActions actions: root.page.browse.actions.contextActions

    // Moves the current cell with one of the view's moves, while a cell has focus rather than the heading.
    function moveFocus(move) {
        if (!root.currentItem?.activeFocus)
            return
        move()
        root.positionViewAtIndex(root.currentIndex, GridView.Contain)
        const control = root.Window.activeFocusItem as T.Control
        if (control)
            control.focusReason = Qt.TabFocusReason
    }

    // Tells the grid which cells the viewport shows, so that a refresh waits only for theirs. Told at rest: a fling
    // passes thousands of cells and asks nothing of the grid on the way.
    function tellViewport() {
        if (root.moving || root.count === 0)
            return
        const top = root.contentY + 1
        const bottom = root.contentY + root.height - 1
        const left = root.contentX + 1
        // The heading above the first row and the footer or a short last row below the last answer -1.
        const first = Math.max(root.indexAt(left, top), 0)
        const lastLeft = root.indexAt(left, bottom)
        const columns = Math.max(Math.floor(root.width / root.cellWidth), 1)
        const last = lastLeft < 0 ? root.count - 1 : Math.min(lastLeft + columns - 1, root.count - 1)
        root.grid.showViewport(first, last)
    }

    onContentYChanged: root.tellViewport()
    onMovingChanged: root.tellViewport()
    onHeightChanged: root.tellViewport()
    onCountChanged: root.tellViewport()

    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    header: Qt.createComponent("LibraryGridHeading.qml", Component.PreferSynchronous, root)
    footer: Qt.createComponent("PageFooter.qml", Component.PreferSynchronous, root)

    Keys.onLeftPressed: root.moveFocus(root.moveCurrentIndexLeft)
    Keys.onRightPressed: root.moveFocus(root.moveCurrentIndexRight)
    Keys.onUpPressed: root.moveFocus(root.moveCurrentIndexUp)
    Keys.onDownPressed: root.moveFocus(root.moveCurrentIndexDown)
    Keys.onPressed: event => {
        if (!root.currentItem?.activeFocus)
            return
        const target = GridKeys.target(event.key, root.currentIndex, root.count,
                                       Math.round(root.width / root.cellWidth), root.height, root.cellHeight)
        if (target < 0 || target === root.currentIndex)
            return
        event.accepted = true
        root.moveFocus(() => root.currentIndex = target)
        // Home shows the page's top, heading and all.
        if (event.key === Qt.Key_Home)
            root.positionViewAtBeginning()
    }

    ScrollEdge {
        flickable: root
    }
}
