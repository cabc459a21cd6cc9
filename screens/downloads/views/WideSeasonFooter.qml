pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The foot of a downloaded season's wide page: "Remove Season Downloads", which asks for the whole season's
// removal, while the season has downloads. The page's list makes it from this file without giving it properties,
// so it reads the page it ends.
Item {
    id: root

    readonly property WideDownloadsPage page: root.ListView.view as WideDownloadsPage
    readonly property WideEpisodeRows episodes: root.page.model as WideEpisodeRows
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: root.page.width
    // The page's content keeps a section's space between its parts.
    height: removeSeason.visible ? root.theme.section + removeSeason.height : 0

    Activated {
        id: removeSeason
        objectName: "removeSeasonDownloads"
        x: root.page.inset
        y: root.theme.section
        visible: root.episodes.found
        implicitHeight: root.theme.minTouchTarget
        cornerRadius: root.theme.artworkRadius
        Accessible.name: DownloadScreenTexts.removeSeasonDownloads
        onActivated: root.episodes.removeSeason()

        contentItem: ZaveloLabel {
            text: DownloadScreenTexts.removeSeasonDownloads
            font: FontRole.Headline
            color: ColorRole.Destructive
        }
    }
}
