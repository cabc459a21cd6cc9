pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Home

// The home page's shelves, which hand their measurements to the page; the page keeps the last ones when it
// changes state.
HomeViewShelves {
    id: root

    required property HomeView page

    Binding {
        target: root.page
        property: "scrollTop"
        value: root.scrollTop
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: root.page
        property: "titleHeight"
        value: root.titleHeight
        restoreMode: Binding.RestoreNone
    }
}
