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
        // Lent for as long as the sheet lives, picture or not: the picture leaves the window while the sheet is
        // closed and so lets go of its image; taken back then, it would be drawn at the corner of the window's
        // root, and the sheet would keep the initial.
        avatar: root.picture
        hasAvatar: root.picture.hasPicture
        offersSettings: true
        onSettingsActivated: root.sheetState.push("settings", "")
        onSignOutActivated: root.signOutRequested()
    }
}
