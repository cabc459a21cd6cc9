pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The page of one downloaded title, built from its download record alone so that it works while the server cannot
// be reached: the title page's header over the title's backdrop, or the title on the page when it has none, the
// play, "From Start" and download buttons, and the overview, in one scrolling column no wider than the readable
// width, or in two panes on a window divided by a hinge. Every picture comes from the device. Without a record
// the page is the bare canvas and names nothing in the title row.
Rectangle {
    id: root

    required property DownloadsModel downloads
    required property string itemID
    /// The height of the window's title row that the page scrolls under.
    property real barHeight: 0

    /// A removal asked for on this page has finished.
    signal removed

    /// The name the window's title row shows.
    readonly property string windowTitle: page.name
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas

    DownloadedTitle {
        id: page
        downloads: root.downloads
        itemID: root.itemID
        onRemoved: root.removed()
    }

    // A divided window puts the header and buttons before the hinge and the overview, when there is one, after it.
    FoldPanes {
        objectName: "downloadedPanes"
        anchors.fill: parent
        visible: page.hasRecord
        hasSecond: page.overview !== ""
        plain: Component {
            DownloadedPage {
                title: page
                downloads: root.downloads
                barHeight: root.barHeight
                onConfirm: confirmation.open()
            }
        }
        first: Component {
            DownloadedFirstPane {
                title: page
                downloads: root.downloads
                barHeight: root.barHeight
                onConfirm: confirmation.open()
            }
        }
        second: Component {
            DownloadedSecondPane {
                title: page
                barHeight: root.barHeight
            }
        }
    }

    DownloadConfirmation {
        id: confirmation
        objectName: "downloadedConfirmation"
        heading: page.confirmTitle
        destructiveTitle: page.confirmDestructive
        cancelTitle: page.confirmCancel
        onConfirmed: page.confirmRemoval()
    }
}
