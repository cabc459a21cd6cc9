pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

// A channel as a list row at a moment, with the card's texts and pinned logo.
ChannelRow {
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
