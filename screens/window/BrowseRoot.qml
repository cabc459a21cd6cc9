pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The navigation root of the signed-in window. The desktop always lays itself out as the phone family does, so
// it shows the phone root with the browse model, the account texts and the sign-out request, and with the
// window's sidebar controller and title-row table, which only the desktop window has.
Item {
    id: root

    required property BrowseModel browse
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    required property SidebarController sidebar
    /// The window's TitleRowSlot.
    required property QtObject titleRow
    /// The sidebar's current width, for the toolbar row's separator.
    readonly property real sidebarWidth: phoneRoot.sidebarWidth

    signal signOutRequested

    PhoneRoot {
        id: phoneRoot
        objectName: "phoneRoot"
        anchors.fill: parent
        browse: root.browse
        userName: root.userName
        serverName: root.serverName
        serverAddress: root.serverAddress
        version: root.version
        sidebar: root.sidebar
        titleRow: root.titleRow
        onSignOutRequested: root.signOutRequested()
    }
}
