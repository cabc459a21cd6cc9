pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The television root's account overlay: a full-window cover over the canvas with its own page stack, the account
// panel at the bottom (who is signed in to which server, "Settings", "Sign Out" and the product footer), shown
// while the browse model says so. Each time the panel shows, focus goes to its Settings row. Escape closes it as
// the system would; however it closes, its pages go and the account cover is released. A notice raised while it
// is up shows inside it.
Popup {
    id: root

    required property BrowseModel browse
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    /// The account's picture, drawing from the artwork store; lent to the panel once it has one.
    required property ArtworkImage picture

    signal signOutRequested
    signal dismissed

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "accountOverlay"
    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    visible: root.browse.navigator.accountShown

    onOpened: {
        accountState.appear()
        panel.focusedId = "account-settings"
    }
    onClosed: {
        root.dismissed()
        accountState.dismissed()
    }

    background: Rectangle {
        color: root.theme.canvas
        opacity: root.theme.sheetBackdropOpacity
    }

    T.Overlay.modal: Item {}

    AccountSheetState {
        id: accountState
        browse: root.browse
    }

    contentItem: AccountNavigation {
        sheetState: accountState
        focus: true
        panel: Flickable {
            id: page
            objectName: "accountOverlayPanel"
            contentHeight: panel.implicitHeight + 2 * root.theme.screenVertical
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            focus: true

            // Back on the panel, focus goes to its Settings row again.
            onVisibleChanged: if (page.visible) panel.focusedId = "account-settings"

            AccountContent {
                id: panel
                objectName: "accountContent"
                y: root.theme.screenVertical
                width: page.width
                // The panel sits in the middle of the card: the card fills the screen, or is as tall as the panel.
                height: Math.max(page.height - 2 * root.theme.screenVertical,
                                 panel.panel ? panel.panel.implicitHeight : 0)
                focus: true
                userName: root.userName
                signedIn: WindowTexts.signedIn
                serverName: root.serverName
                serverDetail: WindowTexts.serverDetail(root.serverAddress)
                settingsTitle: WindowTexts.settings
                signOutTitle: WindowTexts.signOut
                footer: WindowTexts.footer(root.version)
                signOutBusy: root.browse.signingOut
                // Lent for as long as the overlay lives, picture or not: the picture leaves the window while the
                // overlay is closed and so lets go of its image; taken back then, it would be drawn at the corner of the
                // window's root, and the overlay would keep the initial.
                avatar: root.picture
                hasAvatar: root.picture.hasPicture
                offersSettings: true
                focusBound: true
                onSettingsActivated: accountState.push("settings", "")
                onSignOutActivated: root.signOutRequested()
            }
        }
    }

    TvNoticeLayer {
        objectName: "accountNotice"
        browse: root.browse
        overAccount: true
    }
}
