pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The one-line form of a card caption, which scrolls its title while the card is focused. The caption makes it
// only where titles scroll, from this file that takes the caption, as Qt 6.4's Loader refuses bound components.
MarqueeText {
    id: root

    required property CardCaption caption

    objectName: "captionMarquee"
    text: root.caption.text
    font: root.caption.fontRole
    color: root.caption.color
    focused: root.caption.focused
    lines: 1
}
