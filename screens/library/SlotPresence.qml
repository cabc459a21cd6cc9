import QtQuick
import Zavelo.Screens.Library

// Tells the grid while a slot's cell is in the window: the grid reads the pages of the cells where it comes to
// rest. A view takes a cell it lets go out of the window at once, though it may destroy the cell only later.
Item {
    id: root

    required property LibraryGridModel grid
    required property int index

    readonly property bool shown: root.Window.window !== null

    Component.onCompleted: if (root.shown) root.grid.showSlot(root.index)
    Component.onDestruction: root.grid?.hideSlot(root.index)
    onShownChanged: root.shown ? root.grid.showSlot(root.index) : root.grid.hideSlot(root.index)
}
