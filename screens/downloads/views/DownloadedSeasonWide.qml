pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Downloads

// The downloaded season's page in a wide window: its episodes' grid under the season's title, opening where the
// narrow list was.
WideEpisodeEntries {
    id: root

    required property DownloadedSeasonPage host

    focus: true
    downloads: root.host.downloads
    browse: root.host.browse
    seriesID: root.host.seriesID
    season: root.host.season
    editing: root.host.editing
    macTitle: root.host.episodes.title
    onPush: route => root.host.push(route)
    onShown: (index, focused) => root.host.shown(index, focused)
}
