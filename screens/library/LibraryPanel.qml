pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A library page while its grid is not shown: the heading above the loading, empty or unreachable state, in a
// plain scroll.
RegionScroll {
    id: root

    required property PhoneLibrary page

    readonly property zaveloTheme theme: root.page.theme
    readonly property int shown: root.page.shown
    readonly property LibraryGridModel grid: root.page.grid

    objectName: "libraryPanelScroll"

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        bottomPadding: root.page.bottomInset

        LibraryHeading {
            width: parent.width
            grid: root.grid
            showsControls: !root.page.controlsInTitleRow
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
            width: Math.min(parent.width, LibraryCells.readableWidth(root.page.ZaveloEnvironment.layout, root.theme))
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
