pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// The Home place's page: what the home model holds, by its phase. While loading, the heading over an activity
// indicator; with shelves, the shelves view; otherwise the heading over the empty, no-libraries or unreachable
// panel. Every state but loading refreshes the whole browse model when pulled. The account button joins the
// title row only while the sidebar, which holds the account row, is hidden.
Rectangle {
    id: root

    required property BrowseModel browse
    required property string userName
    required property bool sidebarHidden

    // The shelves view's last measurements, kept when the page changes state; undefined until measured.
    property var scrollTop
    property var titleHeight

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.roleColor(ColorRole.Canvas)
    ZaveloEnvironment.topChrome: TitleRowRules.homeContentTop(root.scrollTop, root.titleHeight)
    ScreenTitle.title: HomeViewTexts.title
    ScreenTitle.style: homeContent.titleStyle(root.ZaveloEnvironment.layout, root.theme)

    HomeViewContent {
        id: homeContent
        home: root.browse.homeModel
        shownOnScreen: root.visible
    }

    // Qt 6.4's Loader makes its item in a context of its own, where a component of this bound file refuses to be
    // made: each loader below loads a file, given its inputs as it starts.

    Loader {
        id: account
        active: root.sidebarHidden
        Component.onCompleted: account.setSource("HomeViewAccountItem.qml", {
            browse: root.browse,
            accountName: Qt.binding(() => root.userName)
        })
    }

    Loader {
        objectName: "loadingState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.loading
        source: "HomeViewLoadingState.qml"
    }

    Loader {
        id: shelves
        objectName: "shelvesState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.shelves
        Component.onCompleted: shelves.setSource("HomeViewShelvesState.qml", {
            page: root,
            browse: root.browse,
            content: homeContent
        })
    }

    Loader {
        id: empty
        objectName: "emptyState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.empty
        Component.onCompleted: empty.setSource("HomeViewEmptyState.qml", {
            browse: root.browse,
            homeContent: homeContent
        })
    }

    Loader {
        id: noLibraries
        objectName: "noLibrariesState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.noLibraries
        Component.onCompleted: noLibraries.setSource("HomeViewNoLibrariesState.qml", {
            browse: root.browse,
            homeContent: homeContent
        })
    }

    Loader {
        id: unreachable
        objectName: "unreachableState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.unreachable
        Component.onCompleted: unreachable.setSource("HomeViewUnreachableState.qml", {
            browse: root.browse,
            homeContent: homeContent
        })
    }
}
