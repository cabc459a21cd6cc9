pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The television library page's heading as the header of its grid, which makes it from this file: it reads its
// page from the grid.
LibraryScreenHeading {
    id: root

    readonly property LibraryScreenGrid view: root.GridView.view as LibraryScreenGrid

    width: root.view.width
    screen: root.view.screen
}
