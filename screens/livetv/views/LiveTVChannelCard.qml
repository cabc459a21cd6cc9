pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV

// One channel of the wide live TV page as a row on a surface, at least `tallest` high so that the cards of a line
// line up. It plays its channel; its context menu flips the favourite.
Activated {
    id: root

    required property BrowseModel browse
    required property LiveTVModel model
    required property var channel
    property real tallest: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool favourite: ChannelViews.content(root.channel, root.model.now).isFavorite

    objectName: "channelCard-" + ChannelViews.channelID(root.channel)
    height: Math.max(root.implicitHeight, root.tallest)
    cornerRadius: PrimitiveStyle.surfaceRadius(root.theme, -1)
    Accessible.name: ChannelViews.label(root.channel)
    onActivated: root.model.startPlay(root.channel)

    contentItem: ZaveloSurface {
        role: ColorRole.Surface
        contentItem: ChannelCardRow {
            store: root.browse.artwork
            channel: root.channel
            now: root.model.now
        }
    }

    ItemContextMenu {
        ZaveloMenuItem {
            objectName: "favouriteEntry"
            text: ChannelViews.favouriteAction(root.favourite)
            onTriggered: root.model.startToggleFavorite(root.channel)
        }
    }
}
