pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Downloads

// The page of one downloaded title, built from its download record alone so that it works while the server cannot
// be reached: the title page's header over the title's backdrop, or the title on the page when it has none, the
// play, "From Start" and download buttons, and the overview, in one scrolling column no wider than the readable
// width. Every picture comes from the device. Without a record the page is the bare canvas and names nothing in
// the title row.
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
    readonly property real readable: page.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                                                   root.width - 2 * root.theme.screenHorizontal)

    color: root.theme.canvas

    DownloadedTitle {
        id: page
        downloads: root.downloads
        itemID: root.itemID
        onRemoved: root.removed()
    }

    Flickable {
        id: scroller
        objectName: "downloadedPage"
        anchors.fill: parent
        visible: page.hasRecord
        contentWidth: width
        contentHeight: column.implicitHeight + root.theme.section
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ScrollEdge {
            flickable: scroller
        }

        Column {
            id: column
            width: scroller.width
            spacing: root.theme.contentGap

            DetailHeader {
                objectName: "downloadedHeader"
                width: column.width
                store: root.downloads.artwork
                item: page.hasRecord ? page.item : ({})
                barHeight: root.barHeight
                showsPicture: page.hasBackdrop

                DownloadedTitleBlock {
                    width: parent.width
                    title: page
                    store: root.downloads.artwork
                }
            }

            DownloadedActions {
                x: root.theme.screenHorizontal
                width: root.readable
                title: page
                onConfirm: confirmation.open()
            }

            ZaveloLabel {
                objectName: "downloadedOverview"
                x: root.theme.screenHorizontal
                width: root.readable
                visible: page.overview !== ""
                text: page.overview
                color: ColorRole.ContentSecondary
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
