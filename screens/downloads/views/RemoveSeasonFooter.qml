pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The foot of a downloaded season's episode list: "Remove Season Downloads", which asks for the whole season's
// removal, while the season has downloads. The list makes it from this file without giving it properties, so it
// reads the episodes of the list it ends.
Item {
    id: root

    readonly property ListView list: root.ListView.view as ListView
    readonly property DownloadedEpisodeList episodes: root.list.model as DownloadedEpisodeList
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    width: root.list.width - root.list.rightMargin
    height: removeSeason.visible ? removeSeason.height + root.theme.section : 0

    Activated {
        id: removeSeason
        objectName: "removeSeasonDownloads"
        x: root.theme.screenHorizontal
        y: root.theme.section
        visible: root.episodes.found
        implicitHeight: root.theme.minTouchTarget
        cornerRadius: root.theme.artworkRadius
        Accessible.name: DownloadScreenTexts.removeSeasonDownloads
        onActivated: root.episodes.model.askToRemoveSeasonOf(root.episodes.seriesID, root.episodes.season)

        contentItem: ZaveloLabel {
            text: DownloadScreenTexts.removeSeasonDownloads
            font: FontRole.Headline
            color: ColorRole.Destructive
        }
    }
}
