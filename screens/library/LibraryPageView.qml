pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// The page of a library, or of a collection, genre or folder in it: the heading with the view pills and the
// controls above the grid, or above the loading, empty or unreachable state in its place. The grid is the
// page's scroller; the other states scroll with the heading in a plain scroll. The page starts its grid each
// time it comes on screen.
//
// What the page makes only while it is shown comes from a file of its own that takes the page, as Qt 6.4's
// Loader refuses bound components.
Rectangle {
    id: root

    required property BrowseModel browse
    required property LibraryGridModel grid

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.grid.visibleState
    readonly property bool controlsShown: root.grid.showsSortMenu && root.shown !== GridStates.State.unreachable
    readonly property bool controlsInTitleRow: (titleControls.item as TitleRowItem)?.inTitleRow ?? false
    readonly property int list: LibraryCells.list(root.grid.isLibrarySource, root.grid.view)
    /// Whether the grid shows its list as posters or tiles rather than as a folder listing.
    readonly property bool listShown: root.shown === GridStates.State.grid && !root.grid.showsFolderList
    // The grid's cells keep their gap on the trailing side, past the page's margin.
    readonly property real trailingGap: root.grid.showsFolderList ? root.theme.rowColumnGap : root.theme.itemGap
    readonly property real bottomInset: Math.max(root.theme.section, root.theme.libraryBottomInset)
    /// Around a horizontal hinge the posters page by region rather than scroll in the grid.
    readonly property bool regionPaged: root.ZaveloEnvironment.layout.isStackedFold()

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: root.grid.title
    // Above a horizontal hinge the title takes its inline form, leaving the region to the grid.
    ScreenTitle.style: root.ZaveloEnvironment.layout.isStackedFold() ? ZaveloTitleStyle.InlineTitle
                                                                     : ZaveloTitleStyle.Large

    Component.onCompleted: if (root.visible) root.grid.appear()
    // Made from its file, the page may end after the window's models as the window closes: a grid already gone
    // has nothing to leave.
    Component.onDestruction: root.grid?.leave()
    onVisibleChanged: root.visible ? root.grid?.appear() : root.grid?.leave()

    // In the window the title row holds the sort and filter control, which opens this menu under itself; the
    // heading then leaves its own control out.
    Loader {
        id: titleControls
        active: root.controlsShown
        Component.onCompleted: titleControls.setSource("LibraryTitleControls.qml", {page: root})
    }

    // One view for each list, as a view lays out one list for its whole life.
    Item {
        objectName: "gridState"
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal - root.trailingGap

        Loader {
            id: folderList
            anchors.fill: parent
            active: root.shown === GridStates.State.grid && root.grid.showsFolderList && !root.regionPaged
            Component.onCompleted: folderList.setSource("FolderList.qml", {page: root})
        }

        Loader {
            id: slotContent
            anchors.fill: parent
            active: root.listShown && root.list === LibraryList.Slots && !root.regionPaged
            Component.onCompleted: slotContent.setSource("LibraryContent.qml", {page: root, list: LibraryList.Slots})
        }

        Loader {
            id: collectionContent
            anchors.fill: parent
            active: root.listShown && root.list === LibraryList.Collections && !root.regionPaged
            Component.onCompleted: collectionContent.setSource("LibraryContent.qml",
                                                               {page: root, list: LibraryList.Collections})
        }

        Loader {
            id: genreContent
            anchors.fill: parent
            active: root.listShown && root.list === LibraryList.Genres && !root.regionPaged
            Component.onCompleted: genreContent.setSource("LibraryContent.qml", {page: root, list: LibraryList.Genres})
        }
    }

    // Around a horizontal hinge the lists page by region, again one view for each list.
    Loader {
        id: slotPages
        anchors.fill: parent
        active: root.listShown && root.list === LibraryList.Slots && root.regionPaged
        Component.onCompleted: slotPages.setSource("LibraryRegionPages.qml", {page: root, list: LibraryList.Slots})
    }

    Loader {
        id: collectionPages
        anchors.fill: parent
        active: root.listShown && root.list === LibraryList.Collections && root.regionPaged
        Component.onCompleted: collectionPages.setSource("LibraryRegionPages.qml",
                                                         {page: root, list: LibraryList.Collections})
    }

    Loader {
        id: genrePages
        anchors.fill: parent
        active: root.listShown && root.list === LibraryList.Genres && root.regionPaged
        Component.onCompleted: genrePages.setSource("LibraryRegionPages.qml", {page: root, list: LibraryList.Genres})
    }

    Loader {
        id: folderPages
        anchors.fill: parent
        active: root.shown === GridStates.State.grid && root.grid.showsFolderList && root.regionPaged
        Component.onCompleted: folderPages.setSource("FolderRegionPages.qml", {page: root})
    }

    Loader {
        id: panelState
        objectName: "panelState"
        anchors.fill: parent
        active: root.shown !== GridStates.State.grid
        Component.onCompleted: panelState.setSource("LibraryPanel.qml", {page: root})
    }
}
