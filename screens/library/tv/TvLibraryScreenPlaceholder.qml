pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Library

// A television poster whose item is not read yet: a placeholder that takes focus, so that focus can rest on cells
// still loading, and does nothing when pressed. Hidden from screen readers.
Activated {
    id: root

    focus: true
    cornerRadius: root.theme.artworkRadius
    Accessible.ignored: true
    contentItem: PlaceholderPoster {}
}
