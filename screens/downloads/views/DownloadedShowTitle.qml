pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The heading of a downloaded show's season list: the show's name. The list makes it from this file without giving
// it properties, so it reads the seasons of the list it heads.
PageTitle {
    id: root

    readonly property ListView list: root.ListView.view as ListView
    readonly property DownloadedSeasonList seasons: root.list.model as DownloadedSeasonList

    objectName: "pageTitle"
    width: root.list.width - root.list.rightMargin
    text: root.seasons.showName
    margin: true
}
