pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// A movie, video or episode download in a wide grid: an episode row that opens the title and plays it once it is
// on the device, and the trailing control, whose square a finished download keeps so the cells line up. In edit
// mode the cell neither opens nor plays; its remove control asks to remove a finished or failed download, or to
// cancel an unfinished one.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var record
    required property bool editing

    signal open

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property downloadRowLook look: DownloadRows.look(root.record, true)
    readonly property string itemID: DownloadRows.itemID(root.record)

    implicitWidth: row.implicitWidth + root.theme.itemGap + trailing.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, trailing.implicitHeight)

    EpisodeRow {
        id: row
        objectName: "cellRow"
        width: root.width - root.theme.itemGap - trailing.width
        height: root.height
        focus: true
        title: root.look.title
        metadata: root.look.statusLine
        picture: ArtworkImage {
            id: image
            objectName: "cellImage"
            store: root.downloads.artwork
            item: DownloadRows.item(root.record)
            kinds: DownloadRows.kinds(root.downloads, root.record)
            pictureWidth: WideDownloadsRules.pictureWidth(root.ZaveloEnvironment.layout.usesWideRowThumbnails(root.theme))
            pinSalt: DownloadRows.pinSalt(root.downloads, root.record)
        }
        hasPicture: image.hasPicture
        pictureSize: image.pictureSize
        progress: root.look.downloaded ? root.look.progress : undefined
        badge: root.look.watched ? BadgeRules.watched() : undefined
        playable: root.look.showsPlay && !root.editing
        selectable: !root.editing
        resuming: root.look.resuming
        placeholderSymbol: root.look.placeholderSymbol
        titleLines: root.theme.downloadRowTitleLines
        onPlay: root.downloads.playDownload(root.itemID)
        onSelect: root.open()
    }

    DownloadTrailing {
        id: trailing
        objectName: "cellTrailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        look: root.look
        onRetry: root.downloads.retryItem(root.itemID)
        onAskCancel: cancelDialog.open()
    }

    RemoveControl {
        objectName: "removeControl"
        z: 2
        visible: root.editing
        title: root.look.title
        onActivated: root.look.unfinished ? cancelDialog.open() : removeDialog.open()
    }

    DownloadContextMenu {
        downloads: root.downloads
        browse: root.browse
        record: root.record
        onAskCancel: cancelDialog.open()
    }

    DownloadConfirmation {
        id: cancelDialog
        objectName: "cancelDialog"
        heading: DownloadScreenTexts.cancelQuestion
        destructiveTitle: DownloadScreenTexts.cancelDownload
        cancelTitle: DownloadScreenTexts.keepDownloading
        onConfirmed: DownloadRows.remove(root.downloads, root.record)
    }

    DownloadConfirmation {
        id: removeDialog
        objectName: "removeDialog"
        heading: DownloadScreenTexts.removeQuestion
        destructiveTitle: DownloadScreenTexts.removeDownload
        cancelTitle: DownloadScreenTexts.cancel
        onConfirmed: DownloadRows.remove(root.downloads, root.record)
    }
}
