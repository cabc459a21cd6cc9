import QtQuick
import Zavelo.Screens.Library

// Tells the grid while a slot's cell is on screen: the grid reads the pages of the cells where it comes to rest.
// A cell counts once a frame has drawn it, and a cell made starts the rest again: on a machine slow to draw, the
// rows a held key passes would otherwise wait out the rest while their frame is drawn, or while the next key makes
// its cells, and have their pages read. A view takes a cell it lets go out of the window at once, though it may
// destroy the cell only later.
Item {
    id: root

    required property LibraryGridModel grid
    required property int index

    property bool drawn: false
    readonly property bool shown: root.drawn && root.Window.window !== null

    Window.onWindowChanged: {
        root.drawn = false
        if (root.Window.window)
            root.grid.slotComing()
    }
    Component.onDestruction: root.grid?.hideSlot(root.index)
    onShownChanged: root.shown ? root.grid.showSlot(root.index) : root.grid.hideSlot(root.index)

    Connections {
        target: root.Window.window
        enabled: !root.drawn
        function onFrameSwapped() { root.drawn = true }
    }
}
