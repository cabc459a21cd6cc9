pragma ComponentBehavior: Bound
import QtQuick
import QtQml.Models
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// A show's seasons shelf, the season's download control and the episodes of the selected season.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// The sections stand in the second pane of a window divided by a hinge.
    property bool foldPresent: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap

    DetailSeasonCards {
        width: root.width
        page: root.page
        store: root.store
    }

    SeasonDownload {
        id: seasonDownload
        page: root.page
    }

    // Made when first wanted: most visits to a show never confirm a season's removal.
    Connections {
        target: seasonDownload
        function onConfirmRequested() {
            seasonDialogs.active = true;
            (seasonDialogs.object as DetailDialog).open()
        }
    }

    // While the season loads it stands disabled in its place; empty or failed, it keeps its place unseen.
    DownloadButton {
        objectName: "seasonDownload"
        visible: seasonDownload.shown
        opacity: seasonDownload.placeholder && !seasonDownload.placeholderVisible ? 0 : 1
        enabled: !seasonDownload.placeholder && !seasonDownload.switching && !root.page.seasons.pagerBusy
        downloadState: seasonDownload.buttonState
        label: seasonDownload.label
        detail: seasonDownload.detail
        detailHidden: seasonDownload.placeholder
        waitingCaption: DetailPageTexts.waitingForWiFi
        Accessible.name: seasonDownload.label
        onActivated: seasonDownload.activate(root.page.seasons.pagerBusy)
    }

    Instantiator {
        id: seasonDialogs
        active: false

        DetailDialog {
            objectName: "seasonDownloadDialog"
            parent: root
            heading: seasonDownload.wording.title
            destructiveTitle: seasonDownload.wording.destructive
            cancelTitle: seasonDownload.wording.cancel
            onConfirmed: seasonDownload.confirm()
        }
    }

    DetailEpisodes {
        width: root.width
        page: root.page
        store: root.store
        scroller: root.scroller
        barHeight: root.barHeight
        foldPresent: root.foldPresent
    }
}
