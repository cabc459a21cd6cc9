pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The home page of libraries with nothing to show yet: the heading over the empty panel, whose buttons open
// the libraries.
TitledPage {
    id: root

    required property BrowseModel browse
    required property HomeViewContent homeContent

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    title: HomeViewTexts.title

    HomeViewPanelScroll {
        id: scroll
        anchors.fill: parent
        panelWidth: root.homeContent.panelWidth(root.ZaveloEnvironment.layout, root.theme, scroll.width)
        refreshing: root.browse.isRefreshing
        onRefresh: root.browse.startRefresh(true, true)

        HomeViewEmptyPanel {
            width: parent.width
            libraries: root.homeContent.libraries
            onOpenLibrary: libraryID => root.browse.navigator.selectLibrary(libraryID)
        }
    }
}
