pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.LiveTV

// One channel's card on the television Live TV page, tied to the page's focus key by the channel's id. It plays
// its channel; its context menu flips the favourite, and the page puts focus back on it after the move.
Activated {
    id: root

    required property TvLiveTVScreen screen
    /// The channel, or undefined for a clear cell.
    required property var channel

    readonly property string channelID: ChannelViews.channelID(root.channel)
    readonly property bool favourite: ChannelViews.content(root.channel, root.screen.model.now).isFavorite

    objectName: root.channelID
    cornerRadius: root.theme.artworkRadius
    Accessible.name: ChannelViews.label(root.channel)
    onActivated: root.screen.model.startPlay(root.channel)

    contentItem: ChannelCardView {
        store: root.screen.browse.artwork
        channel: root.channel
        now: root.screen.model.now
    }

    OptionalFocus {
        target: root
        focusId: root.channelID
        bound: root.channelID !== ""
        value: root.screen.focusState.focused
        onMoved: value => root.screen.focusState.focused = value
    }

    ItemContextMenu {
        ZaveloMenuItem {
            objectName: "favouriteEntry"
            text: ChannelViews.favouriteAction(root.favourite)
            onTriggered: root.screen.focusState.toggleFavorite(root.channel)
        }
    }
}
