pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV
import Zavelo.Screens.Home

// A channel on the television Home band under the focus key "whatsOn/<channel id>": it plays the channel live
// from Home, and its context menu adds it to or removes it from the favourites, after which focus comes back to
// it. The arrows move focus by the page's keys; one that leads nowhere goes on to the root.
Activated {
    id: root

    required property BrowseModel browse
    required property TvHomeScreenState screen
    required property string channelID
    required property var channel
    required property bool isFavorite

    readonly property string focusKey: "whatsOn/" + root.channelID

    objectName: "whatsOnCard-" + root.channelID
    cornerRadius: root.theme.artworkRadius
    Accessible.name: ChannelViews.label(root.channel)
    onActivated: root.browse.playLiveFromHomeValue(root.channel)
    Keys.onLeftPressed: event => root.step(event, -1, 0)
    Keys.onRightPressed: event => root.step(event, 1, 0)
    Keys.onUpPressed: event => root.step(event, 0, -1)
    Keys.onDownPressed: event => root.step(event, 0, 1)

    function step(event: KeyEvent, dx: int, dy: int) {
        const key = root.screen.step(root.focusKey, dx, dy);
        event.accepted = key !== "";
        if (event.accepted)
            root.screen.focused = key;
    }

    contentItem: ChannelCardView {
        store: root.browse.artwork
        channel: root.channel
        now: root.screen.moment
    }

    ItemContextMenu {
        ZaveloMenuItem {
            objectName: "favouriteEntry"
            text: ChannelViews.favouriteAction(root.isFavorite)
            onTriggered: root.screen.toggleFavorite(root.channel)
        }
    }

    OptionalFocus {
        target: root
        focusId: root.focusKey
        bound: true
        value: root.screen.focused
        onMoved: value => root.screen.focused = value
    }
}
