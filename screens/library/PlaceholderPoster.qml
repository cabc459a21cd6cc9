pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A poster whose item is not read yet: a neutral block of a poster's size, not a control and hidden from screen
// readers. Under the block is only the room of a poster card with a title: a hidden card would be made and ended
// for nothing with every cell a grid scrolls past before its page arrives.
Placeholder {
    id: root

    active: true
    contentItem: Item {
        implicitHeight: root.width / ArtworkRules.aspectRatio(ArtworkShape.Poster) + root.theme.cardGap
                        + caption.implicitHeight

        CardCaption {
            id: caption
            width: parent.width
            fillsWidth: true
            reservesLines: true
        }
    }
}
