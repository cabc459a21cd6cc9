pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The heading of a downloaded season's episode list: the season's title. The list makes it from this file without
// giving it properties, so it reads the episodes of the list it heads.
PageTitle {
    id: root

    readonly property ListView list: root.ListView.view as ListView
    readonly property DownloadedEpisodeList episodes: root.list.model as DownloadedEpisodeList

    objectName: "pageTitle"
    width: root.list.width - root.list.rightMargin
    text: root.episodes.title
    margin: true
}
