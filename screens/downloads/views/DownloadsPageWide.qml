pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Downloads

// The downloads page's grid in a wide window, which makes the offline banner itself, in its own first row.
WideDownloads {
    id: root

    required property DownloadsPageView host

    downloads: root.host.downloads
    browse: root.host.browse
    editing: root.host.editing
    offlineNotice: root.host.offline !== null ? banner : null
    onPush: route => root.host.push(route)

    Component {
        id: banner

        OfflineNotice {
            offline: root.host.offline
        }
    }
}
