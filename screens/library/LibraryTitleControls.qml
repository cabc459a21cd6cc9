pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Library

// A library page's sort and filter control as the window's title row holds it, with the menu that the control
// opens under itself; the title row shows the menu's changed state and current choices, as the page's own
// control would.
TitleRowItem {
    id: root

    required property LibraryPageView page

    objectName: "libraryControlsTitleItem"
    kind: TitleRowItem.Kind.libraryControls
    model: root.page.grid
    offersFilter: root.page.grid.offersFilter
    active: menu.content.active
    value: menu.content.value
    onActivated: control => menu.open(control)

    LibraryControlsMenu {
        id: menu
        visible: false
        model: root.page.grid
    }
}
