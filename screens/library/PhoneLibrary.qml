// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The page of a library, or of a collection, genre or folder in it: the heading with the view pills and the
// controls above the grid, or above the loading, empty or unreachable state in its place. The grid is the
// page's scroller; the other states scroll with the heading in a plain scroll. The page starts its grid each
// time it comes on screen.
Rectangle {
    id: root

    required property BrowseModel browse
    required property LibraryGridModel grid

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int shown: root.grid.visibleState
    readonly property bool controlsShown: root.grid.showsSortMenu && root.shown !== GridStates.State.unreachable
    readonly property bool controlsInTitleRow: titleControls.item ? (titleControls.item as TitleRowItem).inTitleRow : false
    readonly property int list: LibraryCells.list(root.grid.isLibrarySource, root.grid.view)
    // The grid's cells keep their gap on the trailing side, past the page's margin.
    readonly property real trailingGap: root.grid.showsFolderList ? root.theme.rowColumnGap : root.theme.itemGap
    readonly property real bottomInset: Math.max(root.theme.section, root.theme.libraryBottomInset)

    color: root.theme.roleColor(ColorRole.Canvas)
    ScreenTitle.title: root.grid.title
    ScreenTitle.style: ZaveloTitleStyle.Large

    Component.onCompleted: if (root.visible) root.grid.appear()
    Component.onDestruction: root.grid.leave()
    onVisibleChanged: root.visible ? root.grid.appear() : root.grid.leave()


    // In the window the title row holds the sort and filter control, which opens this menu under itself; the
    // heading then leaves its own control out.
    Loader {
        id: titleControls
        active: root.controlsShown
        sourceComponent: TitleRowItem {
            objectName: "libraryControlsTitleItem"
            kind: TitleRowItem.Kind.libraryControls
            model: root.grid
            offersFilter: root.grid.offersFilter
            onActivated: control => titleMenu.open(control)

            LibraryControlsMenu {
                id: titleMenu
                visible: false
                model: root.grid
            }
        }
    }

    Component {
        id: heading

        LibraryHeading {
            width: GridView.view.width - root.trailingGap
            grid: root.grid
            showsControls: !root.controlsInTitleRow
        }
    }

    Loader {
        objectName: "gridState"
        anchors.fill: parent
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.rightMargin: root.theme.screenHorizontal - root.trailingGap
        active: root.shown === GridStates.State.grid
        sourceComponent: root.grid.showsFolderList ? folderList
                       : root.list === LibraryList.Genres ? genreContent
                       : root.list === LibraryList.Collections ? collectionContent : slotContent
    }

    Component {
        id: folderList

        FolderList {
            browse: root.browse
            grid: root.grid
            actions: root.browse.itemActions
            header: heading
            footer: Item { height: root.bottomInset }
        }
    }

    Component {
        id: slotContent

        LibraryContent {
            list: LibraryList.Slots
            browse: root.browse
            grid: root.grid
            actions: root.browse.itemActions
            header: heading
            footer: Item { height: root.bottomInset }
        }
    }

    Component {
        id: collectionContent

        LibraryContent {
            list: LibraryList.Collections
            browse: root.browse
            grid: root.grid
            actions: root.browse.itemActions
            header: heading
            footer: Item { height: root.bottomInset }
        }
    }

    Component {
        id: genreContent

        LibraryContent {
            list: LibraryList.Genres
            browse: root.browse
            grid: root.grid
            actions: root.browse.itemActions
            header: heading
            footer: Item { height: root.bottomInset }
        }
    }

    Loader {
        objectName: "panelState"
        anchors.fill: parent
        active: root.shown !== GridStates.State.grid
        sourceComponent: RegionScroll {
            objectName: "libraryPanelScroll"

            Column {
                x: root.theme.screenHorizontal
                width: parent.width - 2 * root.theme.screenHorizontal
                bottomPadding: root.bottomInset

                LibraryHeading {
                    width: parent.width
                    grid: root.grid
                    showsControls: !root.controlsInTitleRow
                }

                FolderListLoading {
                    visible: root.shown === GridStates.State.loading && root.grid.showsFolderList
                    width: parent.width
                }

                Item {
                    objectName: "loadingState"
                    visible: root.shown === GridStates.State.loading && !root.grid.showsFolderList
                    width: parent.width
                    height: root.theme.loadingMinHeight

                    ZaveloActivity {
                        objectName: "libraryActivity"
                        anchors.centerIn: parent
                    }
                }

                LibraryEmptyPanel {
                    objectName: "emptyPanel"
                    visible: root.shown === GridStates.State.empty
                    width: Math.min(parent.width, LibraryCells.readableWidth(root.ZaveloEnvironment.layout, root.theme))
                    grid: root.grid
                }

                UnreachablePanel {
                    objectName: "unreachablePanel"
                    visible: root.shown === GridStates.State.unreachable
                    width: parent.width
                    fillsWidth: true
                    onRetry: root.grid.tryAgain()
                }
            }
        }
    }
}
