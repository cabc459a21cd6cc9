pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Downloads

// The downloaded title in one scrolling column under the window's title row: the title page's header over the
// title's backdrop, or the title on the page when it has none, the buttons and the overview, no wider than the
// readable width.
Flickable {
    id: root

    required property DownloadedTitle title
    required property DownloadsModel downloads
    required property real barHeight

    /// A button asks to confirm the download's removal or cancel.
    signal confirm

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real readable: root.title.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                                              root.width - 2 * root.theme.screenHorizontal)

    objectName: "downloadedPage"
    contentWidth: root.width
    contentHeight: column.implicitHeight + root.theme.section
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    ScrollEdge {
        flickable: root
    }

    Column {
        id: column
        width: root.width
        spacing: root.theme.contentGap

        DetailHeader {
            objectName: "downloadedHeader"
            width: column.width
            store: root.downloads.artwork
            item: root.title.hasRecord ? root.title.item : ({})
            barHeight: root.barHeight
            showsPicture: root.title.hasBackdrop

            DownloadedTitleBlock {
                width: parent.width
                title: root.title
                store: root.downloads.artwork
            }
        }

        DownloadedActions {
            x: root.theme.screenHorizontal
            width: root.readable
            title: root.title
            onConfirm: root.confirm()
        }

        ZaveloLabel {
            objectName: "downloadedOverview"
            x: root.theme.screenHorizontal
            width: root.readable
            visible: root.title.overview !== ""
            text: root.title.overview
            color: ColorRole.ContentSecondary
        }
    }
}
