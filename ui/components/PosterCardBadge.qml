pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The badge in the corner of a poster card's picture. The card makes it only while it has a badge, from this file
// that takes the card, as Qt 6.4's Loader refuses bound components: most posters of a library have none, and the
// check mark's icon would be read and tinted for every one.
CountBadge {
    id: root

    required property PosterCard card

    objectName: "posterBadge"
    // Read once more as the card drops its badge, before the card drops this.
    content: root.card.badge === undefined ? BadgeRules.watched() : root.card.badge
}
