pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The television library page's heading as the header of its grid, which makes it from this file: it reads its
// page from the grid.
TvLibraryScreenHeading {
    id: root

    readonly property TvLibraryScreenGrid view: root.GridView.view as TvLibraryScreenGrid

    width: root.view.width
    screen: root.view.screen
}
