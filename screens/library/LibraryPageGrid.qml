pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A library page's scroller: a grid view of the page's grid, with the page's heading as its header and the
// page's bottom space as its footer. Qt 6.4's views make their header and footer in a context of their own, where
// a bound component refuses to be made, so both come from files of their own, which read what they show from the
// view.
GridView {
    id: root

    required property PhoneLibrary page

    readonly property BrowseModel browse: root.page.browse
    readonly property LibraryGridModel grid: root.page.grid
    readonly property ItemContextActions actions: root.page.browse.itemActions

    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    header: Qt.createComponent("LibraryGridHeading.qml", Component.PreferSynchronous, root)
    footer: Qt.createComponent("PageFooter.qml", Component.PreferSynchronous, root)

    ScrollEdge {
        flickable: root
    }
}
