pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Window
import Zavelo.App

// The signed-in window over the application's own browse model, loaded while the root view shows it.
BrowseRoot {
    id: root

    required property AppModel app
    required property RootModel rootModel
    required property SignedInRoot signedIn

    objectName: "browseRoot"
    browse: root.signedIn.browse
    userName: root.app.userName
    serverName: root.app.serverName
    serverAddress: root.signedIn.serverAddress
    version: root.signedIn.version
    titleRow: root.signedIn.titleRow
    onSignOutRequested: root.rootModel.requestSignOut()
}
