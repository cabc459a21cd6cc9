pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Library

// The page's heading as the header of a library page's grid, which makes it from this file: it reads its inputs
// from the grid and its page.
LibraryHeading {
    id: root

    readonly property LibraryPageGrid view: root.GridView.view as LibraryPageGrid

    width: root.view.width - root.view.page.trailingGap
    grid: root.view.grid
    showsControls: !root.view.page.controlsInTitleRow
}
