pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The home page while the server cannot be reached and nothing was loaded before: the heading over the
// unreachable panel, whose retry refreshes the whole browse model.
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

        UnreachablePanel {
            objectName: "unreachablePanel"
            x: root.theme.screenHorizontal
            width: parent.width - 2 * root.theme.screenHorizontal
            fillsWidth: true
            onRetry: root.browse.startRefresh(true, true)
        }
    }
}
