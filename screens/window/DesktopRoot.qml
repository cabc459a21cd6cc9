// Not bound: a place's stack, removed when its place goes, would keep its bindings until Qt deletes it later, and
// its pages would read the place's models after they are gone.
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The signed-in window: the sidebar of places (Home, the libraries and Live TV in the saved order, Downloads
// while there are downloads) beside the selected place's page stack, the account sheet, and the browse model's
// notice and its alert about titles that cannot be downloaded. Where the user is, every stack, the sheet's
// visibility and the notices are the browse model's; this only shows them. It refreshes the browse model when
// it first shows and each time the application becomes active again.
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
    readonly property real sidebarWidth: sidebarView.width

    signal signOutRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    Component.onCompleted: root.browse.startRefresh(true, true)

    PlaceList {
        id: places
        browse: root.browse
    }

    PinnedAvatar {
        id: pinnedAvatar
        browse: root.browse
        shown: root.visible
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.canvas
    }

    // The account's picture for the sidebar's row and for the account sheet: each loads while it is in the
    // window and is lent to its view, which shows it once it has its picture.
    ArtworkImage {
        id: rowAvatar
        store: root.browse.artwork
        item: root.browse.avatarItem
        kinds: ["avatar"]
        pictureWidth: pinnedAvatar.pictureWidth
    }

    ArtworkImage {
        id: sheetAvatar
        store: root.browse.artwork
        item: root.browse.avatarItem
        kinds: ["avatar"]
        pictureWidth: pinnedAvatar.pictureWidth
    }

    // Before the page area, so that the keyboard reaches the places before the page's own controls.
    SidebarView {
        id: sidebarView
        objectName: "sidebar"
        height: parent.height
        controller: root.sidebar
        rows: places
        onRowActivated: index => places.select(index)

        header: Item {
            implicitHeight: lockup.implicitHeight + root.theme.cardGap

            BrandLockup {
                id: lockup
                objectName: "sidebarLockup"
                placement: LockupPlacement.SidebarHeader
                showsWordmark: true
            }
        }

        footer: SidebarAccountRow {
            name: root.userName
            picture: rowAvatar
            hasPicture: rowAvatar.hasPicture
            onActivated: root.browse.navigator.setAccountShown(true)
        }
    }

    // The pages start below the window's title row, which is drawn over the top of the window.
    Item {
        objectName: "pageArea"
        anchors.left: sidebarView.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: root.ZaveloEnvironment.topInset
        anchors.bottom: parent.bottom

        // One stack per place, made when the place first comes to the front and kept while it is listed: a
        // place not yet shown costs nothing on Home, and its stack, once made, takes up the routes the place
        // already has.
        Repeater {
            model: places

            delegate: Loader {
                id: placeStack

                // From the place's row.
                required property var destination
                required property int page
                required property bool selected

                anchors.fill: parent
                visible: placeStack.selected
                active: placeStack.selected
                // Made once, the stack stays when another place comes to the front.
                onLoaded: placeStack.active = true

                sourceComponent: RouteStack {
                    objectName: "routeStack." + placeStack.destination.kind + "." + placeStack.destination.library
                    destination: placeStack.destination
                    page: placeStack.page
                    browse: root.browse
                    userName: root.userName
                    sidebarHidden: sidebarView.hidden
                    titleRow: root.titleRow
                }
            }
        }
    }

    // The sheet and the alerts are made as they open and released once closed.
    PopupLoader {
        wanted: root.browse.navigator.accountShown
        sourceComponent: AccountSheet {
            browse: root.browse
            picture: sheetAvatar
            userName: root.userName
            serverName: root.serverName
            serverAddress: root.serverAddress
            version: root.version
            onSignOutRequested: root.signOutRequested()
        }
    }

    PopupLoader {
        wanted: root.browse.notices.hasNotice && !root.browse.navigator.accountShown
        sourceComponent: NoticeDialog {
            objectName: "rootNotice"
            browse: root.browse
            overSheet: false
        }
    }

    PopupLoader {
        wanted: root.browse.actions.menuUnsupported !== undefined
        sourceComponent: UnsupportedDownloadDialog {
            browse: root.browse
        }
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.browse.startRefresh(false, true)
        }
    }
}
