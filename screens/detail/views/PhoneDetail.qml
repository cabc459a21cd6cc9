pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail
import Zavelo.Screens.Downloads

// The title page of a movie, show, season or episode: an activity indicator while the title loads, the title's
// scrolling page once it has, or, when the server cannot be reached, the downloaded copy of the title if there is
// one, else the unreachable panel with its retry. The page starts the title's load when it is built and stops
// waiting for it when it goes.
Rectangle {
    id: root

    required property BrowseModel browse
    required property DetailModel model
    /// The height of the window's title row that the page scrolls under.
    property real barHeight: 0
    /// Whether the title has scrolled under the title row.
    property bool titleBehindBar: false
    /// The name the window's title row shows: the title's, none before it has loaded; the downloaded copy's while
    /// that is shown.
    readonly property string windowTitle: detail.showsDownloaded ? root.downloadedTitle : detail.name
    /// The downloaded copy's title-row name, which it gives while it is shown.
    property string downloadedTitle: ""

    color: root.ZaveloEnvironment.theme.canvas

    DetailPage {
        id: detail
        browse: root.browse
        model: root.model
    }

    ZaveloActivity {
        objectName: "detailActivity"
        anchors.centerIn: parent
        visible: root.model.state === DetailModel.State.loading
    }

    // Made only while the title is loaded: a Repeater of at most one page, as Qt 6.4's Loader refuses bound
    // components.
    Repeater {
        model: root.model.state === DetailModel.State.loaded && detail.hasItem ? 1 : 0

        PhoneDetailPage {
            id: loadedPage
            width: root.width
            height: root.height
            focus: true
            page: detail
            store: root.browse.artwork
            barHeight: root.barHeight
            onTitleBehindBarChanged: root.titleBehindBar = loadedPage.titleBehindBar
        }
    }

    // The downloaded copy stands in for the title while the server cannot be reached.
    Repeater {
        model: detail.showsDownloaded ? 1 : 0

        DownloadedDetail {
            id: copy
            objectName: "downloadedDetail"
            width: root.width
            height: root.height
            focus: true
            downloads: detail.downloads
            itemID: detail.itemID
            barHeight: root.barHeight
            onRemoved: detail.downloadedRemoved()

            Binding {
                target: root
                property: "downloadedTitle"
                value: copy.windowTitle
            }
        }
    }

    Connections {
        target: detail
        function onConfirmDownloadRequested() { downloadDialog.open() }
    }

    DetailDialog {
        id: downloadDialog
        objectName: "downloadDialog"
        heading: detail.downloadWording.title
        destructiveTitle: detail.downloadWording.destructive
        cancelTitle: detail.downloadWording.cancel
        onConfirmed: detail.removeDownload()
    }

    // Shown while the downloads model holds the alert for this title; closing it clears the alert.
    DetailDialog {
        objectName: "unsupportedDialog"
        heading: detail.unsupportedTitle
        message: detail.unsupportedMessage
        cancelTitle: DetailPageTexts.ok
        visible: detail.unsupportedMessage !== ""
        onClosed: detail.dismissUnsupported()
    }

    UnreachablePanel {
        objectName: "detailUnreachable"
        anchors.centerIn: parent
        width: parent.width - 2 * root.ZaveloEnvironment.theme.screenHorizontal
        visible: root.model.state === DetailModel.State.unreachable && !detail.showsDownloaded
        fillsWidth: true
        onRetry: detail.retry()
    }
}
