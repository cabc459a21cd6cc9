pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Downloads

// The downloaded show's page in a wide window: its seasons' grid under the show's name, opening where the narrow
// list was.
WideSeasonEntries {
    id: root

    required property DownloadedShowPage host

    focus: true
    downloads: root.host.downloads
    seriesID: root.host.seriesID
    editing: root.host.editing
    macTitle: root.host.seasons.showName
    onPush: route => root.host.push(route)
    onShown: (index, focused) => root.host.shown(index, focused)
}
