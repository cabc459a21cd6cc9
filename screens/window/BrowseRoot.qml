pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The navigation root of the signed-in window. The desktop window takes the desktop family, so it shows
// the desktop root with the browse model, the account texts and the sign-out request, and with the window's sidebar
// controller and title-row table, which only the desktop window has. Under a television theme, which only tests
// write, it shows the television root instead.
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
    readonly property bool television: root.ZaveloEnvironment.theme.platform === ZaveloPlatform.Television
    /// The sidebar's current width, for the toolbar row's separator.
    readonly property real sidebarWidth: desktopRoots.count > 0 ? (desktopRoots.itemAt(0) as DesktopRoot).sidebarWidth
                                                                 : 0

    signal signOutRequested

    // One of the two roots at a time, made afresh when the family changes.
    Repeater {
        id: desktopRoots
        model: root.television ? 0 : 1

        DesktopRoot {
            objectName: "desktopRoot"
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

    // Read from its file only under a television theme: naming its type here would read every television screen's
    // document at each start of the desktop, which never shows them. The loader takes its starting values once; the
    // account's texts then follow through bindings, so that a new server name does not make the root anew and lose
    // the place a person had reached.
    Loader {
        id: televisionRoot
        anchors.fill: parent
        focus: true
        active: root.television
        /// The root untyped: its type is read with its file.
        readonly property var page: televisionRoot.item
        onLoaded: televisionRoot.page.signOutRequested.connect(root.signOutRequested)
        Component.onCompleted: televisionRoot.setSource("tv/TvRoot.qml", {
            objectName: "televisionRoot",
            focus: true,
            browse: root.browse,
            userName: root.userName,
            serverName: root.serverName,
            serverAddress: root.serverAddress,
            version: root.version
        })

        Binding {
            target: televisionRoot.item
            property: "userName"
            value: root.userName
        }
        Binding {
            target: televisionRoot.item
            property: "serverName"
            value: root.serverName
        }
        Binding {
            target: televisionRoot.item
            property: "serverAddress"
            value: root.serverAddress
        }
    }
}
