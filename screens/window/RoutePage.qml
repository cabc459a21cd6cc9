pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads
import Zavelo.Screens.Library
import Zavelo.Screens.Detail
import Zavelo.Screens.Window

// The page of one route pushed on a place's stack. Every route kind gets its page here, by `RoutePages.of`; a
// downloaded show or season without the application's downloads shows the canvas. While it is the stack's top page it
// names the window and hands its controls to the title row, under its place.
Item {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    /// A Route.
    required property var route
    /// The window's TitleRowSlot.
    required property QtObject titleRow

    objectName: "routePage"

    readonly property int page: RoutePages.of(root.route)
    /// Whether the page's content has scrolled up under the window's title row.
    readonly property bool scrolledUnder: detailPage.item ? detailPage.item.ScreenTitle.scrolledUnder
        : libraryPage.item ? libraryPage.item.ScreenTitle.scrolledUnder
        : personPage.item ? personPage.item.ScreenTitle.scrolledUnder
        : downloadedShowPage.item ? downloadedShowPage.item.ScreenTitle.scrolledUnder
        : downloadedSeasonPage.item ? downloadedSeasonPage.item.ScreenTitle.scrolledUnder : false

    TitleRowPage {
        slot: root.titleRow
        stack: root.destination.kind
        library: root.destination.library
        current: root.StackView.status === StackView.Active
        name: detailPage.item ? (detailPage.item as PhoneDetail).windowTitle
            : libraryPage.item ? libraryPage.item.ScreenTitle.title
            : personPage.item ? personPage.item.ScreenTitle.title
            : downloadedShowPage.item ? downloadedShowPage.item.ScreenTitle.title
            : downloadedSeasonPage.item ? downloadedSeasonPage.item.ScreenTitle.title : ""
    }

    PageSlot {
        id: detailPage
        objectName: "detailPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.detail
        sourceComponent: PhoneDetail {
            anchors.fill: parent
            browse: root.browse
            model: root.browse.detailModelFor(root.route.id)
        }
    }

    PageSlot {
        id: libraryPage
        objectName: "libraryPage"
        anchors.fill: parent
        // A route of a library that is no longer shown has no grid, and shows the canvas.
        readonly property QtObject grid: root.page === RoutePages.Page.library
                                         ? root.browse.childGridModelFor(root.route, root.destination) : null
        active: libraryPage.grid !== null
        sourceComponent: PhoneLibrary {
            anchors.fill: parent
            browse: root.browse
            grid: libraryPage.grid as LibraryGridModel
        }
    }

    PageSlot {
        id: personPage
        objectName: "personPage"
        anchors.fill: parent
        readonly property QtObject person: root.page === RoutePages.Page.person
                                           ? root.browse.personModelFor(root.route) : null
        active: personPage.person !== null
        sourceComponent: PhonePerson {
            anchors.fill: parent
            browse: root.browse
            model: personPage.person as PersonModel
        }
    }

    DownloadsPlace {
        id: downloadsPlace
        browse: root.browse
    }

    PageSlot {
        id: downloadedShowPage
        objectName: "downloadedShowPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.downloadedShow && downloadsPlace.downloads !== null
        sourceComponent: DownloadedShowPage {
            anchors.fill: parent
            downloads: downloadsPlace.downloads
            seriesID: root.route.id
            onPush: route => downloadsPlace.push(route)
        }
    }

    PageSlot {
        id: downloadedSeasonPage
        objectName: "downloadedSeasonPage"
        anchors.fill: parent
        active: root.page === RoutePages.Page.downloadedSeason && downloadsPlace.downloads !== null
        sourceComponent: DownloadedSeasonPage {
            anchors.fill: parent
            downloads: downloadsPlace.downloads
            browse: root.browse
            seriesID: root.route.id
            season: root.route.season
            onPush: route => downloadsPlace.push(route)
        }
    }
}
