pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A poster whose item is not read yet: a neutral block of a poster's size, not a control and hidden from screen
// readers.
Placeholder {
    id: root

    active: true
    contentItem: PosterCard {
        fillsWidth: true
    }
}
