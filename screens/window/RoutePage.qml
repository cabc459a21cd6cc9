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
    /// The detail page while it is shown, untyped: naming its type would read its file with this one.
    readonly property var detail: detailPage.item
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
        name: detailPage.item ? root.detail.windowTitle
            : libraryPage.item ? libraryPage.item.ScreenTitle.title
            : personPage.item ? personPage.item.ScreenTitle.title
            : downloadedShowPage.item ? downloadedShowPage.item.ScreenTitle.title
            : downloadedSeasonPage.item ? downloadedSeasonPage.item.ScreenTitle.title : ""
    }

    // Every page is read from its file when first shown: read with this file, which the window's page stack
    // names, their documents would add to every start. A page is made anew for new inputs, so that its models stay
    // while it lives and a page leaving still holds the model it leaves.
    ContentLoader {
        id: detailPage
        objectName: "detailPage"
        anchors.fill: parent
        wanted: root.page === RoutePages.Page.detail
        view: Qt.resolvedUrl("../Detail/DetailPageView.qml")
        inputs: ({
            browse: root.browse,
            // Asked only of a detail route: asking makes the model.
            model: root.page === RoutePages.Page.detail ? root.browse.detailModelFor(root.route.id) : null
        })
    }

    ContentLoader {
        id: libraryPage
        objectName: "libraryPage"
        anchors.fill: parent
        // A route of a library that is no longer shown has no grid, and shows the canvas.
        readonly property QtObject grid: root.page === RoutePages.Page.library
                                         ? root.browse.childGridModelFor(root.route, root.destination) : null
        wanted: libraryPage.grid !== null
        view: Qt.resolvedUrl("../Library/LibraryPageView.qml")
        inputs: ({
            browse: root.browse,
            grid: libraryPage.grid as LibraryGridModel
        })
    }

    ContentLoader {
        id: personPage
        objectName: "personPage"
        anchors.fill: parent
        readonly property QtObject person: root.page === RoutePages.Page.person
                                           ? root.browse.personModelFor(root.route) : null
        wanted: personPage.person !== null
        view: Qt.resolvedUrl("../Library/PersonPageView.qml")
        inputs: ({
            browse: root.browse,
            model: personPage.person as PersonModel
        })
    }

    DownloadsPlace {
        id: downloadsPlace
        browse: root.browse
    }

    ContentLoader {
        id: downloadedShowPage
        objectName: "downloadedShowPage"
        anchors.fill: parent
        wanted: root.page === RoutePages.Page.downloadedShow && downloadsPlace.downloads !== null
        view: Qt.resolvedUrl("../Downloads/DownloadedShowPage.qml")
        inputs: ({
            downloads: downloadsPlace.downloads,
            seriesID: root.route.id
        })
        /// The page untyped: its type is read with its file.
        readonly property var page: downloadedShowPage.item
        onLoaded: downloadedShowPage.page.push.connect(route => downloadsPlace.push(route))
    }

    ContentLoader {
        id: downloadedSeasonPage
        objectName: "downloadedSeasonPage"
        anchors.fill: parent
        wanted: root.page === RoutePages.Page.downloadedSeason && downloadsPlace.downloads !== null
        view: Qt.resolvedUrl("../Downloads/DownloadedSeasonPage.qml")
        inputs: ({
            downloads: downloadsPlace.downloads,
            browse: root.browse,
            seriesID: root.route.id,
            season: root.route.season
        })
        readonly property var page: downloadedSeasonPage.item
        onLoaded: downloadedSeasonPage.page.push.connect(route => downloadsPlace.push(route))
    }
}
