pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.LiveTV
import Zavelo.Screens.Home

// The band of live channels on now: a "What's on" shelf of channel cards judged at the band's last read. A card
// plays its channel live from Home, and its context menu adds it to or removes it from the favourites.
Item {
    id: root

    required property BrowseModel browse

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitHeight: shelf.implicitHeight

    WhatsOnBand {
        id: band
        home: root.browse.homeModel
    }

    Shelf {
        id: shelf
        objectName: "whatsOnShelf"
        width: root.width
        title: band.title
        cardIdRole: "channelID"
        model: band.channels
        delegate: HomeViewCard {
            id: card
            required property string channelID
            required property var channel
            required property bool isFavorite
            objectName: "whatsOnCard-" + card.channelID
            cornerRadius: root.theme.artworkRadius
            Accessible.name: ChannelViews.label(card.channel)
            onActivated: root.browse.playLiveFromHomeValue(card.channel)
            contentItem: ChannelCardView {
                store: root.browse.artwork
                channel: card.channel
                now: band.moment
            }

            ItemContextMenu {
                ZaveloMenuItem {
                    objectName: "favouriteEntry"
                    text: ChannelViews.favouriteAction(card.isFavorite)
                    onTriggered: band.toggleFavorite(card.channel)
                }
            }
        }
    }
}
