pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// Who is signed in and to which server, an optional way to the settings, the sign-out button and a footer line,
// as a scrolling list on the canvas; on the television family as a panel (AccountPanel) centred on it. At accessibility text sizes the rows put their parts one under another;
// the pictures stop growing at the theme's limit while the sign-out button's widest keeps growing with the text.
// With `focusBound` the settings entry and the sign-out button follow and report the screen's `focusedId`
// ("account-settings", "account-sign-out").
//
//     AccountContent {
//         userName: account.userName
//         signOutTitle: qsTr("Sign Out")
//         offersSettings: true
//         onSettingsActivated: root.openSettings()
//         onSignOutActivated: model.signOut()
//     }
Rectangle {
    id: root

    property string userName
    property string signedIn
    property string serverName
    /// The server's detail line, its parts separated by " · ".
    property string serverDetail
    property string settingsTitle
    property string signOutTitle
    property string footer
    property bool signOutBusy: false
    /// An item that draws the account's picture, lent to the identity row; null for none.
    property Item avatar: null
    /// Whether `avatar` has its picture to draw; the initial shows until it has.
    property bool hasAvatar: false
    /// Whether there is a settings entry at all.
    property bool offersSettings: false
    property bool focusBound: false
    property string focusedId
    /// The panel form while the television family shows it; null otherwise.
    property AccountPanel panel: null

    signal settingsActivated
    signal signOutActivated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property accountMetrics metrics: AccountRules.metrics(root.theme, root.ZaveloEnvironment.textSize)
    readonly property real rowPadding: root.theme.rowInsets.top
    readonly property bool panelForm: root.theme.platform === ZaveloPlatform.Television

    color: root.theme.canvas

    Flickable {
        id: list
        objectName: "accountList"
        visible: !root.panelForm
        anchors.fill: parent
        clip: true
        contentWidth: list.width
        contentHeight: body.implicitHeight + 2 * root.theme.screenVertical

        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: root.theme.screenHorizontal
            y: root.theme.screenVertical
            width: list.width - 2 * root.theme.screenHorizontal

            ZaveloSurface {
                objectName: "accountSection"
                width: body.width
                role: ColorRole.Surface
                leftPadding: root.theme.screenHorizontal
                rightPadding: root.theme.screenHorizontal

                contentItem: Column {
                    AccountIdentityRow {
                        objectName: "accountIdentityRow"
                        width: parent.width
                        topPadding: root.rowPadding
                        bottomPadding: root.rowPadding
                        metrics: root.metrics
                        userName: root.userName
                        signedIn: root.signedIn
                        avatar: root.panelForm ? null : root.avatar
                        hasAvatar: root.hasAvatar
                    }

                    AccountSeparator {
                        width: parent.width
                        metrics: root.metrics
                    }

                    AccountServerRow {
                        objectName: "accountServerRow"
                        width: parent.width
                        topPadding: root.rowPadding
                        bottomPadding: root.rowPadding
                        metrics: root.metrics
                        name: root.serverName
                        detail: root.serverDetail
                    }

                    AccountSeparator {
                        visible: root.offersSettings
                        width: parent.width
                        metrics: root.metrics
                    }

                    AccountSettingsEntry {
                        id: settings
                        objectName: "accountSettings"
                        visible: root.offersSettings
                        width: parent.width
                        Accessible.ignored: !root.offersSettings
                        topPadding: root.rowPadding
                        bottomPadding: root.rowPadding
                        metrics: root.metrics
                        title: root.settingsTitle
                        onActivated: root.settingsActivated()
                    }
                }
            }

            Column {
                objectName: "accountSignOutSection"
                width: body.width
                topPadding: root.theme.accountSignOutGap
                spacing: root.theme.section

                ZaveloButton {
                    id: signOut
                    objectName: "accountSignOut"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(body.width, root.metrics.signOutCap)
                    title: root.signOutTitle
                    emphasis: Emphasis.Secondary
                    destructive: true
                    fillsWidth: true
                    busy: root.signOutBusy
                    onActivated: root.signOutActivated()
                }

                ZaveloLabel {
                    objectName: "accountFooter"
                    width: body.width
                    text: root.footer
                    font: FontRole.Caption
                    color: ColorRole.ContentSecondary
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        // A control that Tab reaches below the visible part is scrolled into view.
        FocusFollower {
            container: body
            onFocusedWithin: (child, frame) => list.contentY = ScrollRules.leastScroll(
                                 list.contentY, list.height, frame.y + body.y, frame.height, 0,
                                 Math.max(0, list.contentHeight - list.height))
        }
    }

    // Made only on the television family, so that the desktop's list is the only account a screen reader finds. A
    // repeater rather than a loader: Qt 6.4's loader refuses a component written in a bound file.
    Repeater {
        model: root.panelForm ? 1 : 0
        onItemAdded: (index, item) => root.panel = item as AccountPanel
        onItemRemoved: root.panel = null

        AccountPanel {
            objectName: "accountPanel"
            anchors.centerIn: root
            width: Math.min(root.width, root.theme.accountPanelWidth)
            metrics: root.metrics
            userName: root.userName
            signedIn: root.signedIn
            serverName: root.serverName
            serverDetail: root.serverDetail
            settingsTitle: root.settingsTitle
            signOutTitle: root.signOutTitle
            footer: root.footer
            signOutBusy: root.signOutBusy
            avatar: root.avatar
            hasAvatar: root.hasAvatar
            offersSettings: root.offersSettings
            onSettingsActivated: root.settingsActivated()
            onSignOutActivated: root.signOutActivated()
        }
    }

    OptionalFocus {
        target: root.panel ? root.panel.settingsEntry : settings
        focusId: AccountRules.settingsFocusId
        bound: root.focusBound && root.offersSettings
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }

    OptionalFocus {
        target: root.panel ? root.panel.signOutButton : signOut
        focusId: AccountRules.signOutFocusId
        bound: root.focusBound
        value: root.focusedId
        onMoved: value => root.focusedId = value
    }
}
