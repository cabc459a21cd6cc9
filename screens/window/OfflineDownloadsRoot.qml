pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Screens.Downloads
import Zavelo.Screens.Window

// The whole window while the server cannot be reached and downloads exist: the downloads page with the offline
// banner, and the downloaded show, season and title pages above it on the downloads model's path, all from the
// device alone. The account sheet comes from the page's account button. Retrying and signing out are the
// builder's: this root only asks for them, a sign-out chosen in the sheet once the sheet has gone. The pages start
// below the window's title row, whose blurred band shows while the page in front has content scrolled under it.
MeasuredLayout {
    id: root

    required property DownloadsModel downloads
    required property bool retrying
    required property bool signingOut
    /// Whether the builder can be asked for a sign-out; without it there is no "Sign Out" and no account button.
    required property bool offersSignOut
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version
    /// The window's TitleRowSlot; null for none.
    required property QtObject titleRow

    signal retryRequested
    signal signOutRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "offlineDownloadsRoot"

    OfflineEnvironment {
        id: offlineValues
        retrying: root.retrying
        signingOut: root.signingOut
        offersSignOut: root.offersSignOut
        userName: root.userName
        onRetryRequested: root.retryRequested()
        onSignOutRequested: root.signOutRequested()
        onAccountRequested: account.open()
    }

    OfflineAccountState {
        id: account
        downloads: root.downloads
        offersSignOut: root.offersSignOut
        onSignOutRequested: root.signOutRequested()
    }

    OfflineRoutes {
        id: routes
        downloads: root.downloads
        onFollowed: (keep, push) => stack.follow(keep, push)
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.roleColor(ColorRole.Canvas)
    }

    StackView {
        id: stack
        objectName: "offlineStackView"
        anchors.fill: parent
        anchors.topMargin: root.ZaveloEnvironment.topInset
        // What scrolls up passes under the title row's lower edge, never behind its controls.
        clip: true

        function follow(keep, push) {
            if (stack.depth > keep + 1)
                stack.pop(stack.get(keep), StackView.Immediate)
            for (const route of push)
                stack.push(routePage, {route: route}, StackView.Immediate)
        }

        initialItem: Item {
            id: homePage

            readonly property bool scrolledUnder: downloadsPage.ScreenTitle.scrolledUnder

            TitleRowPage {
                slot: root.titleRow
                stack: TitleRowPage.Stack.offlineDownloads
                current: homePage.StackView.status === StackView.Active
                name: downloadsPage.ScreenTitle.title
            }

            DownloadsPageView {
                id: downloadsPage
                objectName: "offlineDownloadsPage"
                anchors.fill: parent
                downloads: root.downloads
                browse: null
                offline: offlineValues
                onPush: route => routes.push(route)
            }
        }

        Component.onCompleted: routes.start()
    }

    TitleRowBlur {
        id: band
        objectName: "titleRowBlur"
        width: parent.width
        source: stack.currentItem
        row: root.ZaveloEnvironment.topInset
        shown: stack.currentItem === homePage ? homePage.scrolledUnder
                                              : (stack.currentItem as OfflineRoutePage)?.scrolledUnder ?? false
    }

    Component {
        id: routePage

        OfflineRoutePage {
            downloads: root.downloads
            titleRow: root.titleRow
            onPush: route => routes.push(route)
        }
    }

    OfflineAccountSheet {
        sheetState: account
        userName: root.userName
        serverName: root.serverName
        serverAddress: root.serverAddress
        version: root.version
        signingOut: root.signingOut
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.BackButton
        onClicked: routes.pop()
    }
}
