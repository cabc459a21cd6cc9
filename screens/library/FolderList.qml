pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A folder listing in the list layout: one row per slot in the row columns, empty rows until their page is read.
// It is the page's scroller, with the page's heading as its header, so only the rows near the screen exist and
// only their pages are read. Each row keeps the column gap on its trailing side, so give the view one gap more
// than the columns' width.
GridView {
    id: root

    required property BrowseModel browse
    required property LibraryGridModel grid
    required property ItemContextActions actions

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int columns: root.ZaveloEnvironment.layout.rowColumns(root.theme)
    readonly property real rowWidth: Math.max(10, root.width / root.columns - root.theme.rowColumnGap)

    objectName: "folderList"
    cellWidth: root.width / root.columns
    cellHeight: probe.implicitHeight + root.theme.itemGap
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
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
        width: root.rowWidth
        browse: root.browse
        grid: root.grid
        actions: root.actions
        onFocused: index => root.currentIndex = index
    }
}
