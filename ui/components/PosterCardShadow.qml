pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The shadow under a poster card's picture. The card makes it only while its chrome casts one, from this file that
// takes the card, as Qt 6.4's Loader refuses bound components.
ChromeShadow {
    id: root

    required property PosterCard card

    shadow: root.card.chrome.shadow
    radius: root.card.theme.artworkRadius
}
