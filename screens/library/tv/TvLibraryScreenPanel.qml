pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// The television library page while its grid is not shown: the heading above the loading state (six empty folder
// rows for a folder listing), "Nothing here." with "Show All" under the unwatched filter, or the unreachable panel, in a
// plain scroll.
Flickable {
    id: root

    required property TvLibraryScreen screen

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property LibraryGridModel grid: root.screen.grid
    readonly property int shown: root.screen.shown

    objectName: "libraryPanelScroll"
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: root.width
        bottomPadding: root.theme.heading

        TvLibraryScreenHeading {
            width: parent.width
            screen: root.screen
        }

        // A folder listing loads as six empty folder rows.
        Column {
            objectName: "folderListLoading"
            width: parent.width
            spacing: root.theme.folderRowGap

            Repeater {
                model: root.shown === GridStates.State.loading && root.grid.showsFolderList ? 6 : 0

                FolderListRow {
                    width: parent.width
                    Accessible.ignored: true
                }
            }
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

        Column {
            objectName: "emptyState"
            visible: root.shown === GridStates.State.empty
            spacing: root.theme.actionGap

            ZaveloLabel {
                objectName: "emptyText"
                text: LibraryPageTexts.nothingHere
                font: FontRole.Title
            }

            ActionButton {
                id: showAll
                objectName: "showAllButton"
                visible: LibraryCells.offersShowAll(root.grid.offersFilter, root.grid.filter)
                title: LibraryPageTexts.showAll
                emphasis: Emphasis.Secondary
                onActivated: root.grid.pickFilter(0)

                OptionalFocus {
                    target: showAll
                    focusId: "showAll"
                    bound: showAll.visible
                    value: root.screen.focusState.focused
                    onMoved: value => root.screen.focusState.focused = value
                }
            }
        }

        TvLibraryScreenNotice {
            objectName: "unreachablePanel"
            visible: root.shown === GridStates.State.unreachable
            focusState: root.screen.focusState
            onRetry: root.grid.tryAgain()
        }
    }
}
