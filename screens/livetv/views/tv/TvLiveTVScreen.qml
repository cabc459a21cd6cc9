pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// The television family's Live TV page: the channels as cards in "Favourites" and "All Channels" under a large
// header of the channel focus rests on, over the backdrop of what that channel shows now; a skeleton until the
// first read, the unreachable panel or "Nothing here." without channels. Focus is the page's focus key
// (`focusState`): a card's key is its channel's id, the panel's button "notice". While shown it keeps the channels
// current with the model's refresh loop.
//
// Each state comes from a file of its own that takes the page, as Qt 6.4's Loader refuses bound components.
FocusScope {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    /// Room before the content on the leading side, clear of the sidebar.
    property real leadingInset: 0
    /// How far the sidebar's opening pushes the content towards the trailing side; the backdrop stays.
    property real slide: 0
    /// Undefined, or the root's pending ContentFocusRequest; the page sets it back to undefined once carried out.
    property var focusRequested
    /// The remote's Back, kept for the root; the desktop has no remote.
    property var backAction

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property alias focusState: focusState
    readonly property int columns: Math.max(1, root.theme.gridColumns)
    readonly property bool hasChannels: root.model.channels.count > 0

    objectName: "liveTVScreen"
    Accessible.role: Accessible.Pane
    Accessible.name: LiveTVPageRules.title
    Component.onCompleted: focusState.shown()
    // Focus that comes to the page without a key goes to the first card.
    onActiveFocusChanged: {
        if (root.activeFocus && focusState.focused === "" && root.hasChannels)
            focusState.focused = ChannelViews.channelID(root.model.channels.channelAt(0))
    }

    TvLiveTVScreenFocus {
        id: focusState
        objectName: "liveTVScreenFocus"
        model: root.model
        request: root.focusRequested
        previewDelay: root.theme.backdropDelay
        // Nowhere, as when a card's menu went with its card.
        mayTakeFocus: root.activeFocus || root.Window.activeFocusItem === null
                      || root.Window.activeFocusItem === root.Window.contentItem
        onRequestChanged: {
            if (root.focusRequested !== focusState.request)
                root.focusRequested = focusState.request
        }
    }

    LiveTVRefresh {
        model: root.model
        shown: root.visible
    }

    RemoteCommand {
        command: RemoteCommand.Back
        action: root.backAction
    }

    TvBackdropCrossfade {
        objectName: "liveTVBackdrop"
        anchors.fill: parent
        store: root.browse.artwork
        target: ChannelViews.programmeItem(root.model.focusedChannel, root.model.now)
        clearsOnNil: true
        band: root.theme.rootTitleTop + root.theme.channelHeaderHeight
    }

    Item {
        id: frame
        objectName: "liveTVFrame"
        anchors.fill: parent
        anchors.leftMargin: root.leadingInset
        anchors.rightMargin: root.theme.screenHorizontal
        anchors.topMargin: root.theme.rootTitleTop
        transform: Translate {
            x: root.slide
        }

        Loader {
            id: skeleton
            objectName: "skeletonState"
            anchors.fill: parent
            active: !root.model.loaded
            source: "TvLiveTVScreenSkeleton.qml"
        }

        Loader {
            id: channels
            objectName: "channelsState"
            anchors.fill: parent
            focus: root.model.loaded && root.hasChannels
            active: root.model.loaded && root.hasChannels
            Component.onCompleted: channels.setSource("TvLiveTVScreenChannels.qml", {screen: root})
        }

        Loader {
            id: panel
            objectName: "panelState"
            anchors.fill: parent
            focus: root.model.loaded && !root.hasChannels
            active: root.model.loaded && !root.hasChannels
            Component.onCompleted: panel.setSource("TvLiveTVScreenPanel.qml", {screen: root})
        }
    }
}
