pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window

// The account sheet of the offline downloads root: who is signed in to which server, "Sign Out" and the product
// footer, under a bar with the brand lockup and "Done". There are no settings without the server. It is up while
// the downloads model says so; "Done", Escape and "Sign Out" close it, and the state hears when it has gone.
Popup {
    id: root

    required property OfflineAccountState sheetState
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    required property bool signingOut

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "offlineAccountSheet"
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
    visible: root.sheetState.shown

    onClosed: root.sheetState.closed()

    background: Rectangle {
        radius: root.theme.cardGap * 2
        color: root.theme.canvas
        border.width: 1
        border.color: root.theme.roleColor(ColorRole.Outline)
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    contentItem: Column {
        objectName: "offlineAccountSheetContent"

        AccountSheetBar {
            width: parent.width
            showsLockup: true
            onDone: root.sheetState.done()
        }

        // The rest of the sheet, below the bar.
        AccountContent {
            objectName: "accountContent"
            width: parent.width
            height: parent.height - y
            userName: root.userName
            signedIn: WindowTexts.signedIn
            serverName: root.serverName
            serverDetail: WindowTexts.serverDetail(root.serverAddress)
            settingsTitle: WindowTexts.settings
            signOutTitle: WindowTexts.signOut
            footer: WindowTexts.footer(root.version)
            signOutBusy: root.signingOut
            offersSettings: false
            onSignOutActivated: root.sheetState.chooseSignOut()
        }
    }
}
