pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window

// The page of one route on the offline downloads stack: a downloaded show, season or title, from the device
// alone. Routes of pages that need the server (collections, genres, folders, people) show the bare canvas. While
// it is the stack's top page it names the window and hands its controls to the title row.
Item {
    id: root

    required property DownloadsModel downloads
    /// A Route.
    required property var route
    /// The window's TitleRowSlot.
    required property QtObject titleRow

    signal push(var route)

    objectName: "offlineRoutePage"

    readonly property int page: RoutePages.of(root.route)
    /// Whether the page's content has scrolled up under the window's title row.
    readonly property bool scrolledUnder: detailPage.item ? detailPage.item.ScreenTitle.scrolledUnder
        : showPage.item ? showPage.item.ScreenTitle.scrolledUnder
        : seasonPage.item ? seasonPage.item.ScreenTitle.scrolledUnder : false

    TitleRowPage {
        slot: root.titleRow
        stack: TitleRowPage.Stack.offlineDownloads
        current: root.StackView.status === StackView.Active
        name: detailPage.item ? (detailPage.item as DownloadedDetail).windowTitle
            : showPage.item ? showPage.item.ScreenTitle.title
            : seasonPage.item ? seasonPage.item.ScreenTitle.title : ""
    }

    PageSlot {
        id: detailPage
        objectName: "offlineDetailPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.detail
        sourceComponent: DownloadedDetail {
            anchors.fill: parent
            downloads: root.downloads
            itemID: root.route.id
        }
    }

    PageSlot {
        id: showPage
        objectName: "offlineShowPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.downloadedShow
        sourceComponent: DownloadedShowPage {
            anchors.fill: parent
            downloads: root.downloads
            seriesID: root.route.id
            onPush: route => root.push(route)
        }
    }

    PageSlot {
        id: seasonPage
        objectName: "offlineSeasonPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.downloadedSeason
        sourceComponent: DownloadedSeasonPage {
            anchors.fill: parent
            downloads: root.downloads
            browse: null
            seriesID: root.route.id
            season: root.route.season
            onPush: route => root.push(route)
        }
    }
}
