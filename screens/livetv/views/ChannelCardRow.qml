pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

// A channel's row as a card of the wide live TV page holds it, on a surface: at its own height at the top of
// the card, which a taller card on its line may stretch.
Item {
    id: root

    required property ArtworkStore store
    required property var channel
    required property date now

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    ChannelRowView {
        id: row
        width: root.width
        store: root.store
        channel: root.channel
        now: root.now
        overSurface: true
    }
}
