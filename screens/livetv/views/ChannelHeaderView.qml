pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

// A channel's large header at a moment: the texts the caller gives, or else the channel's own from the live TV
// rules with what comes next, and its logo from the artwork store, loaded wide enough for the header's size and
// kept pinned while the header is shown.
ChannelHeader {
    id: root

    required property ArtworkStore store
    required property var channel
    required property date now
    /// A channelHeaderContent that replaces the texts built from the channel; undefined for those.
    property var givenContent

    content: root.givenContent !== undefined ? root.givenContent : ChannelViews.headerContent(root.channel, root.now)
    logo: ArtworkImage {
        id: picture
        objectName: "channelLogoPicture"
        store: root.store
        item: ChannelViews.logoItem(root.channel)
        kinds: ["primary"]
        pictureWidth: 800
    }
    hasLogo: picture.hasPicture
    logoSize: picture.pictureSize
}
