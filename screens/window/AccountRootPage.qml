pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The account panel at the bottom of the account sheet: who is signed in to which server, "Settings", "Sign
// Out" and the product footer, under a bar with the brand lockup and "Done".
Rectangle {
    id: root

    required property BrowseModel browse
    required property AccountSheetState sheetState
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    required property ArtworkImage picture

    signal signOutRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    color: root.theme.canvas

    AccountSheetBar {
        id: bar
        width: parent.width
        showsLockup: true
        onDone: root.sheetState.close()
    }

    AccountContent {
        objectName: "accountContent"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        userName: root.userName
        signedIn: WindowTexts.signedIn
        serverName: root.serverName
        serverDetail: WindowTexts.serverDetail(root.serverAddress)
        settingsTitle: WindowTexts.settings
        signOutTitle: WindowTexts.signOut
        footer: WindowTexts.footer(root.version)
        signOutBusy: root.browse.signingOut
        avatar: root.picture.hasPicture ? root.picture : null
        offersSettings: true
        onSettingsActivated: root.sheetState.push("settings", "")
        onSignOutActivated: root.signOutRequested()
    }
}
