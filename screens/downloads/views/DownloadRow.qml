pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads

// The list row of one download: a thumbnail that plays the title once it is on the device, the title with its
// status or facts, the watched bar and mark, and the trailing control of the download's state. The thumbnail and
// the text open the title through `open`; the row's menu and its cancel confirmation act on the download. In edit
// mode the row leads with its remove control, which asks to remove a finished or failed download and to cancel an
// unfinished one, and neither opens nor plays.
FocusScope {
    id: root

    required property DownloadsModel downloads
    required property BrowseModel browse
    required property var record
    required property bool editing

    signal open

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property downloadRowLook look: DownloadRows.look(root.record, false)
    readonly property string itemID: DownloadRows.itemID(root.record)
    /// The title's picture, which the thumbnail shows.
    readonly property ArtworkImage picture: ArtworkImage {
        objectName: "rowImage"
        store: root.downloads.artwork
        item: DownloadRows.item(root.record)
        kinds: DownloadRows.kinds(root.downloads, root.record)
        pictureWidth: 480
        pinSalt: DownloadRows.pinSalt(root.downloads, root.record)
    }

    implicitWidth: thumbnail.x + thumbnail.width + textButton.implicitWidth + trailing.implicitWidth + root.theme.itemGap
    implicitHeight: Math.max(thumbnail.height, textButton.implicitHeight, trailing.implicitHeight)

    Accessible.role: Accessible.Grouping
    Accessible.name: root.look.title

    EpisodeRowActions {
        playable: root.look.showsPlay && !root.editing
        onPlay: root.downloads.playDownload(root.itemID)
    }

    RemoveControl {
        id: removeControl
        objectName: "rowRemoveControl"
        anchors.verticalCenter: parent.verticalCenter
        visible: root.editing
        title: root.look.title
        onActivated: root.look.unfinished ? cancelDialog.open() : removeDialog.open()
    }

    Item {
        id: thumbnail
        objectName: "rowThumbnail"
        x: root.editing ? removeControl.width : 0
        width: root.theme.downloadThumbnailWidth
        height: thumbnailButton.implicitHeight
        anchors.verticalCenter: parent.verticalCenter

        Activated {
            id: thumbnailButton
            objectName: "thumbnailButton"
            anchors.fill: parent
            enabled: !root.editing
            focusPolicy: Qt.NoFocus
            cornerRadius: root.theme.artworkRadius
            Accessible.ignored: true
            onActivated: root.open()

            contentItem: ArtworkView {
                shape: ArtworkShape.Thumbnail
                tileWidth: root.theme.downloadThumbnailWidth
                placeholderSymbol: root.look.placeholderSymbol
                picture: root.picture
                hasPicture: root.picture.hasPicture
                pictureSize: root.picture.pictureSize
            }
        }

        EpisodePlayButton {
            objectName: "rowPlay"
            anchors.centerIn: parent
            visible: root.look.showsPlay && !root.editing
            title: root.look.title
            resuming: root.look.resuming
            onActivated: root.downloads.playDownload(root.itemID)
        }
    }

    Activated {
        id: textButton
        objectName: "rowText"
        x: thumbnail.x + thumbnail.width
        width: root.width - textButton.x - trailing.width - root.theme.itemGap
        height: root.height
        enabled: !root.editing
        focus: true
        cornerRadius: root.theme.artworkRadius
        Accessible.name: root.look.statusLine === "" ? root.look.title : root.look.title + ", " + root.look.statusLine
        onActivated: root.open()

        contentItem: DownloadRowText {
            look: root.look
        }
    }

    DownloadTrailing {
        id: trailing
        objectName: "rowTrailing"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        look: root.look
        onRetry: root.downloads.retryItem(root.itemID)
        onAskCancel: cancelDialog.open()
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
