pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

// A channel as a card at a moment: its texts from the live TV rules and its logo from the artwork store, which
// stays pinned while the card is shown. A channel without a logo asks the store for nothing.
ChannelCard {
    id: root

    required property ArtworkStore store
    required property var channel
    required property date now

    content: ChannelViews.content(root.channel, root.now)
    logo: ArtworkImage {
        id: picture
        objectName: "channelLogo"
        store: root.store
        item: ChannelViews.logoItem(root.channel)
        kinds: ["primary"]
        pictureWidth: 400
    }
    hasLogo: picture.hasPicture
    logoSize: picture.pictureSize
}
