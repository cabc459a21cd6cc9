// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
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
    ScreenTitle.title: PhoneHomeTexts.title
    ScreenTitle.style: homeContent.titleStyle(root.ZaveloEnvironment.layout, root.theme)

    PhoneHomeContent {
        id: homeContent
        home: root.browse.homeModel
        shownOnScreen: root.visible
    }

    Loader {
        active: root.sidebarHidden
        sourceComponent: TitleRowItem {
            objectName: "accountTitleItem"
            kind: TitleRowItem.Kind.account
            accountName: root.userName
            onTriggered: root.browse.setAccountShown(true)
        }
    }

    Loader {
        objectName: "loadingState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.loading
        sourceComponent: TitledPage {
            title: PhoneHomeTexts.title

            TopRegionCentred {
                anchors.centerIn: parent

                ZaveloActivity {
                    objectName: "homeActivity"
                }
            }
        }
    }

    Loader {
        objectName: "shelvesState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.shelves
        sourceComponent: PhoneHomeShelves {
            id: shelves
            browse: root.browse
            content: homeContent

            Binding {
                target: root
                property: "scrollTop"
                value: shelves.scrollTop
                restoreMode: Binding.RestoreNone
            }

            Binding {
                target: root
                property: "titleHeight"
                value: shelves.titleHeight
                restoreMode: Binding.RestoreNone
            }
        }
    }

    Loader {
        objectName: "emptyState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.empty
        sourceComponent: TitledPage {
            title: PhoneHomeTexts.title

            PhoneHomePanelScroll {
                id: emptyScroll
                anchors.fill: parent
                panelWidth: homeContent.panelWidth(root.ZaveloEnvironment.layout, root.theme, emptyScroll.width)
                refreshing: root.browse.isRefreshing
                onRefresh: root.browse.startRefresh(true, true)

                PhoneHomeEmptyPanel {
                    width: parent.width
                    libraries: homeContent.libraries
                    onOpenLibrary: libraryID => root.browse.selectLibrary(libraryID)
                }
            }
        }
    }

    Loader {
        objectName: "noLibrariesState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.noLibraries
        sourceComponent: TitledPage {
            title: PhoneHomeTexts.title

            PhoneHomePanelScroll {
                id: noLibrariesScroll
                anchors.fill: parent
                panelWidth: homeContent.panelWidth(root.ZaveloEnvironment.layout, root.theme, noLibrariesScroll.width)
                refreshing: root.browse.isRefreshing
                onRefresh: root.browse.startRefresh(true, true)

                PhoneHomeNoLibrariesPanel {
                    width: parent.width
                }
            }
        }
    }

    Loader {
        objectName: "unreachableState"
        anchors.fill: parent
        active: homeContent.phase === HomePhase.Phase.unreachable
        sourceComponent: TitledPage {
            title: PhoneHomeTexts.title

            PhoneHomePanelScroll {
                id: unreachableScroll
                anchors.fill: parent
                panelWidth: homeContent.panelWidth(root.ZaveloEnvironment.layout, root.theme, unreachableScroll.width)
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
    }
}
