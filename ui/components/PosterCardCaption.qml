pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The caption of a poster card with a subtitle line, or one that keeps room for it: the visible caption over an
// empty, reserving copy as tall as the full caption, so every card of a row is equally tall whatever its texts.
// The card makes it only when it needs it, from this file that takes the card, as Qt 6.4's Loader refuses bound
// components: most cards of a grid have no subtitle, and the two captions are most of a card.
Item {
    id: root

    required property PosterCard card
    /// The card's reading of its control, whose focus the caption shows.
    required property InteractionReader reader

    implicitHeight: sizing.implicitHeight

    PosterCaption {
        id: sizing
        objectName: "posterSizing"
        width: root.width
        opacity: 0
        reserves: true
        fillsWidth: root.card.fillsWidth
        color: root.card.chrome.title
        Accessible.ignored: true
    }

    PosterCaption {
        objectName: "posterCaption"
        width: root.width
        reserves: false
        title: root.card.title
        subtitle: root.card.subtitle
        fillsWidth: root.card.fillsWidth
        color: root.card.chrome.title
        focused: root.reader.state.focused
    }
}
