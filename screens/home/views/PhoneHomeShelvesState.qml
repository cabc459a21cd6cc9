pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Home

// The home page's shelves, which hand their measurements to the page; the page keeps the last ones when it
// changes state.
PhoneHomeShelves {
    id: root

    required property PhoneHome page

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
