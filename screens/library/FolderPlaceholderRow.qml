pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The row of an item not read yet: an empty row, not a control and hidden from screen readers.
EpisodeRow {
    id: root

    Accessible.ignored: true
}
