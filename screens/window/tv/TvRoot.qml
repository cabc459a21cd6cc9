pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Shell
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The signed-in window in the television family: a focus-driven sidebar (Home, the libraries and Live TV in the
// saved order, then the account) beside the current destination's page stack, the account overlay and the
// notice cover. The sidebar is a rail while focus is in the content, widens and slides the content aside while it
// holds focus, and is gone while a page is pushed. Left at the content's edge enters the sidebar, Right leaves it.
// Where the user is, every stack and the overlays are the browse model's; where focus stands is the root's own
// focus rules'. It refreshes the browse model when it first shows and each time the application becomes active.
FocusScope {
    id: root

    required property BrowseModel browse
    required property string userName
    required property string serverName
    required property string serverAddress
    required property string version

    signal signOutRequested

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool stackEmpty: root.browse.navigator.currentPath.length === 0
    readonly property real leadingInset: root.theme.railWidth === 0
                                         ? 0 : root.theme.railWidth + root.theme.railMargin + root.theme.itemGap
    readonly property real slide: focusRules.expanded && root.stackEmpty
                                  ? root.theme.sidebarWidth - root.theme.railWidth : 0
    readonly property TvRootFocus rootFocus: focusRules
    /// The slide offset as the screens draw it, moving with the theme's slide.
    property real shownSlide: root.slide

    SlideBehavior on shownSlide { theme: root.theme }

    function activate(entry) {
        if (entry === NavigationSidebarRules.accountId) {
            focusRules.accountChosen()
            root.browse.navigator.setAccountShown(true)
        } else {
            entries.select(entry)
            focusRules.destinationChosen()
        }
    }

    /// The remote's exit command away from Home: back to Home, with focus on its entry.
    function exitToHome() {
        entries.select("home")
        focusRules.returnToSidebar("home")
    }

    // Focus moving between two entries is told once it is over, so an entry that reports losing it while the
    // sidebar still holds focus has only passed it on. The sidebar is left at once, not a turn later: by then a
    // move back into it may be on its way, which a late look would take for leaving.
    function sidebarMoved(entry) {
        if (entry !== "")
            focusRules.sidebarFocus = entry
        else
            root.sidebarLeft()
    }

    function sidebarLeft() {
        if (sidebar.activeFocus)
            return
        sidebar.focusedId = ""
        focusRules.sidebarFocus = ""
    }

    Component.onCompleted: root.browse.startRefresh(true, true)
    // The content's screen lost its focus to the pages above it: it is asked to give it back where it was.
    onStackEmptyChanged: if (root.stackEmpty) focusRules.pagesLeft()

    TvRootFocus {
        id: focusRules
        objectName: "televisionRootFocus"
        contentCovered: !root.stackEmpty || root.browse.notices.hasNotice || root.browse.navigator.accountShown
                        || root.browse.playerIsShowing
    }

    // The rules move focus to an entry too: back from the content, or from the account overlay.
    Connections {
        target: focusRules
        function onChanged() {
            if (focusRules.sidebarFocus !== "")
                sidebar.focusedId = focusRules.sidebarFocus
        }
    }

    TvSidebarEntries {
        id: entries
        browse: root.browse
    }

    PinnedAvatar {
        id: pinnedAvatar
        browse: root.browse
        shown: root.visible
    }

    // The account's picture for the sidebar and for the account overlay: each loads while it is in the window;
    // the sidebar is lent it once it has one, the overlay for as long as it lives.
    ArtworkImage {
        id: sidebarAvatar
        store: root.browse.artwork
        item: root.browse.avatarItem
        kinds: ["avatar"]
        pictureWidth: pinnedAvatar.pictureWidth
    }

    ArtworkImage {
        id: overlayAvatar
        store: root.browse.artwork
        item: root.browse.avatarItem
        kinds: ["avatar"]
        pictureWidth: pinnedAvatar.pictureWidth
    }

    Rectangle {
        anchors.fill: parent
        color: root.theme.canvas
    }

    FocusScope {
        id: content
        objectName: "televisionContent"
        width: parent.width
        height: parent.height
        focus: true

        Keys.onLeftPressed: event => {
            event.accepted = root.stackEmpty
            if (root.stackEmpty)
                sidebar.forceActiveFocus(Qt.TabFocusReason)
        }

        // A new stack, with fresh screens, for each destination.
        Repeater {
            model: [root.browse.navigator.destination]

            TvDestinationStack {
                required property var modelData

                anchors.fill: parent
                focus: true
                browse: root.browse
                destination: modelData
                atHome: entries.atHome
                atLiveTV: entries.atLiveTV
                leadingInset: root.leadingInset
                slide: root.shownSlide
                focusRequested: focusRules.wantsContentFocus
                sidebarHasFocus: focusRules.sidebarFocus !== ""
                onFocusRequestDone: focusRules.contentHonoured()
                onSidebarWanted: focusRules.returnToSidebar(entries.current)
            }
        }
    }

    NavigationSidebar {
        id: sidebar
        objectName: "televisionSidebar"
        visible: root.stackEmpty
        enabled: root.stackEmpty
        height: parent.height
        destinations: entries.entries
        accountSelected: root.browse.navigator.accountShown || focusRules.accountHoldsFocus
        accountName: root.userName
        accountPicture: sidebarAvatar.hasPicture ? sidebarAvatar : null
        hasAccountPicture: sidebarAvatar.hasPicture
        expanded: focusRules.expanded
        hasFocus: focusRules.sidebarFocus !== ""
        onFocusedIdChanged: root.sidebarMoved(sidebar.focusedId)
        // The content may take the focus itself, as Home does when it lands on its first card.
        onActiveFocusChanged: if (!sidebar.activeFocus) root.sidebarLeft()
        onSelect: id => root.activate(id)
        Keys.onRightPressed: content.forceActiveFocus(Qt.TabFocusReason)

        RemoteCommand {
            command: RemoteCommand.Exit
            enabled: !entries.atHome
            action: () => root.exitToHome()
        }
    }

    TvAccountOverlay {
        browse: root.browse
        userName: root.userName
        serverName: root.serverName
        serverAddress: root.serverAddress
        version: root.version
        picture: overlayAvatar
        onSignOutRequested: root.signOutRequested()
        onDismissed: focusRules.accountDismissed()
    }

    TvNoticeLayer {
        objectName: "rootNotice"
        browse: root.browse
        overAccount: false
    }

    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                root.browse.startRefresh(false, true)
        }
    }
}
