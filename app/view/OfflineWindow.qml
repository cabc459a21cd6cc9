pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window
import Zavelo.App

// The downloads pages from the device alone, while the server cannot be reached, loaded while the root view
// shows them.
OfflineDownloadsRoot {
    id: root

    required property AppModel app
    required property RootModel rootModel
    required property SignedInRoot signedIn

    downloads: root.app.downloads as DownloadsModel
    retrying: root.rootModel.retrying
    signingOut: root.app.signingOut
    offersSignOut: true
    userName: root.app.userName
    serverName: root.app.serverName
    serverAddress: root.signedIn.serverAddress
    version: root.signedIn.version
    titleRow: root.signedIn.titleRow
    onRetryRequested: root.rootModel.retry()
    onSignOutRequested: root.rootModel.askSignOut()
}
