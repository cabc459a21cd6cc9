pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The watched share along the foot of a poster card's picture. The card makes it only while the item was partly
// watched, from this file that takes the card, as Qt 6.4's Loader refuses bound components.
ProgressBar {
    id: root

    required property PosterCard card

    objectName: "posterProgress"
    inset: true
    // Read once more as the card drops its progress, before the card drops this.
    fraction: root.card.progress === undefined ? 0 : root.card.progress
}
