pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Library

// A library page while its grid is not shown: the heading above the loading, empty or unreachable state, in a
// plain scroll.
RegionScroll {
    id: root

    required property LibraryPageView page

    readonly property zaveloTheme theme: root.page.theme
    readonly property int shown: root.page.shown
    readonly property LibraryGridModel grid: root.page.grid

    objectName: "libraryPanelScroll"

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        bottomPadding: root.paged ? 0 : root.page.bottomInset

        LibraryHeading {
            width: parent.width
            grid: root.grid
            showsControls: !root.page.controlsInTitleRow
        }

        // Placeholder rows scroll freely: they are not cut at a horizontal hinge.
        RegionContinuous {
            visible: root.shown === GridStates.State.loading && root.grid.showsFolderList
            width: parent.width

            FolderListLoading {
                width: parent.width
            }
        }

        // The states keep to the region before a vertical hinge, and scroll freely past a horizontal one.
        RegionContinuous {
            visible: root.shown === GridStates.State.loading && !root.grid.showsFolderList
            width: parent.width

            LeadingRegion {
                width: parent.width

                Item {
                    objectName: "loadingState"
                    width: parent.width
                    height: root.theme.loadingMinHeight

                    ZaveloActivity {
                        objectName: "libraryActivity"
                        anchors.centerIn: parent
                    }
                }
            }
        }

        RegionContinuous {
            visible: root.shown === GridStates.State.empty
            width: parent.width

            LeadingRegion {
                width: parent.width

                LibraryEmptyPanel {
                    objectName: "emptyPanel"
                    width: Math.min(parent.width,
                                    LibraryCells.readableWidth(root.page.ZaveloEnvironment.layout, root.theme))
                    grid: root.grid
                }
            }
        }

        RegionContinuous {
            visible: root.shown === GridStates.State.unreachable
            width: parent.width

            LeadingRegion {
                width: parent.width

                UnreachablePanel {
                    objectName: "unreachablePanel"
                    width: parent.width
                    fillsWidth: true
                    onRetry: root.grid.tryAgain()
                }
            }
        }
    }
}
