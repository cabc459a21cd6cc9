pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Downloads

// The region before the hinge of a divided window: the downloaded title's header (beside a vertical hinge with
// room kept for the overview's lines, above a horizontal one without) and its buttons; the overview is the second
// pane's.
Flickable {
    id: root

    required property DownloadedTitle title
    required property DownloadsModel downloads
    required property real barHeight
    required property foldPane pane

    /// A button asks to confirm the download's removal or cancel.
    signal confirm

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "downloadedFirstPane"
    contentWidth: root.width
    contentHeight: column.implicitHeight + root.theme.section
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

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
            reservesOverview: DetailHeaderRules.reservesOverview(root.pane)

            DownloadedTitleBlock {
                width: parent.width
                title: root.title
                store: root.downloads.artwork
            }
        }

        DownloadedActions {
            x: root.theme.screenHorizontal
            width: root.title.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                            column.width - 2 * root.theme.screenHorizontal)
            title: root.title
            onConfirm: root.confirm()
        }
    }
}
