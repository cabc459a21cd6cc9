pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The account sheet: a large modal sheet over the window with its own page stack (the account panel, then the
// settings pages), shown while the browse model says so. "Done", Escape and the browse model close it; however
// it closes, its pages go and the account cover is released. A notice raised while it is up shows over it.
Popup {
    id: root

    required property BrowseModel browse
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    /// The account's picture, drawing from the artwork store; lent to the panel once it has one.
    required property ArtworkImage picture

    /// Set as the sheet completes.
    property bool completed: false

    signal signOutRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "accountSheet"
    parent: T.Overlay.overlay
    modal: true
    // The keyboard moves into the sheet as it opens, so Escape and Tab act on it.
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: root.theme.cardGap
    // Clear of the menu bar at the top of the window, as a sheet drops from under the title bar.
    width: Math.min(parent ? parent.width - 2 * root.theme.screenHorizontal : 0, 680)
    height: parent ? parent.height - root.theme.minTouchTarget - root.theme.screenVertical : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: root.theme.minTouchTarget
    // Made as it opens, the sheet opens only once complete: its page stack is made as the popup completes, after
    // a popup made open would have opened and sent its first pages.
    visible: root.browse.navigator.accountShown && root.completed

    Component.onCompleted: root.completed = true
    onOpened: accountState.appear()
    onClosed: accountState.dismissed()

    background: Rectangle {
        radius: root.theme.cardGap * 2
        color: root.theme.canvas
        border.width: 1
        border.color: root.theme.roleColor(ColorRole.Outline)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    AccountSheetState {
        id: accountState
        browse: root.browse
    }

    contentItem: AccountNavigation {
        clip: true
        sheetState: accountState
        panel: AccountRootPage {
            browse: root.browse
            sheetState: accountState
            userName: root.userName
            serverName: root.serverName
            serverAddress: root.serverAddress
            version: root.version
            picture: root.picture
            onSignOutRequested: root.signOutRequested()
        }
    }

    NoticeDialog {
        objectName: "sheetNotice"
        browse: root.browse
        overSheet: true
    }
}
