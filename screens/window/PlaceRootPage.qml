pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV
import Zavelo.Screens.Home
import Zavelo.Screens.Downloads
import Zavelo.Screens.Library
import Zavelo.Screens.Window

// The page at the bottom of a place's stack, by the place's PlacePage; a place without a page of its own shows
// the canvas. While it is the stack's top page it names itself and hands its controls to the title row, under
// its place.
Item {
    id: root

    required property BrowseModel browse
    /// A DestinationForm.
    required property var destination
    required property int page
    required property string userName
    required property bool sidebarHidden
    /// The window's TitleRowSlot.
    required property QtObject titleRow
    /// Whether the place has come to the front since its stack was made. Every listed place has its stack from the
    /// start; the pages off Home are made when it first comes to the front and kept from then on.
    property bool shown: false
    // A stack made behind the one in front is hidden only once it is complete: until then it reads as visible.
    property bool completed: false
    /// Whether the page's content has scrolled up under the window's title row.
    readonly property bool scrolledUnder: homePage.item ? homePage.item.ScreenTitle.scrolledUnder
        : libraryPage.item ? libraryPage.item.ScreenTitle.scrolledUnder
        : liveTVPage.item ? liveTVPage.item.ScreenTitle.scrolledUnder
        : downloadsPage.item ? downloadsPage.item.ScreenTitle.scrolledUnder : false

    Component.onCompleted: root.completed = true

    Binding {
        target: root
        property: "shown"
        when: root.completed && root.visible
        value: true
        restoreMode: Binding.RestoreNone
    }

    TitleRowPage {
        slot: root.titleRow
        stack: root.destination.kind
        library: root.destination.library
        current: root.StackView.status === StackView.Active
        name: homePage.item ? homePage.item.ScreenTitle.title
            : libraryPage.item ? libraryPage.item.ScreenTitle.title
            : liveTVPage.item ? liveTVPage.item.ScreenTitle.title
            : downloadsPage.item ? downloadsPage.item.ScreenTitle.title : ""
    }

    PageSlot {
        id: homePage
        objectName: "homePage"
        anchors.fill: parent
        active: root.page === PlacePage.Home
        sourceComponent: HomeView {
            anchors.fill: parent
            browse: root.browse
            userName: root.userName
            sidebarHidden: root.sidebarHidden
        }
    }

    // The pages off Home are read from their files when first shown: read with this file, their documents would
    // add to every start. A page is made anew for new inputs, so that its models stay while it lives and a page
    // leaving still holds the model it leaves.
    ContentLoader {
        id: libraryPage
        objectName: "libraryPage"
        anchors.fill: parent
        readonly property QtObject grid: root.page === PlacePage.Library
                                         ? root.browse.gridModelFor(root.destination.library) : null
        wanted: root.shown && libraryPage.grid !== null
        view: Qt.resolvedUrl("../Library/LibraryPageView.qml")
        inputs: ({
            browse: root.browse,
            grid: libraryPage.grid as LibraryGridModel
        })
    }

    ContentLoader {
        id: liveTVPage
        objectName: "liveTVPage"
        anchors.fill: parent
        wanted: root.shown && root.page === PlacePage.LiveTV && root.browse.liveModel !== null
        view: Qt.resolvedUrl("../LiveTV/LiveTVPageView.qml")
        inputs: ({
            browse: root.browse,
            model: root.browse.liveModel
        })
    }

    ContentLoader {
        id: downloadsPage
        objectName: "downloadsPage"
        anchors.fill: parent
        wanted: root.shown && root.page === PlacePage.Downloads && downloadsPlace.downloads !== null
        view: Qt.resolvedUrl("../Downloads/DownloadsPageView.qml")
        inputs: ({
            browse: root.browse,
            downloads: downloadsPlace.downloads
        })
        /// The page untyped: its type is read with its file.
        readonly property var page: downloadsPage.item
        onLoaded: downloadsPage.page.push.connect(route => downloadsPlace.push(route))
    }

    DownloadsPlace {
        id: downloadsPlace
        browse: root.browse
    }
}
