pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Downloads

// The downloads page's list in a narrow window.
DownloadsList {
    id: root

    required property DownloadsPageView host

    downloads: root.host.downloads
    browse: root.host.browse
    offline: root.host.offline
    editing: root.host.editing
    onPush: route => root.host.push(route)
}
