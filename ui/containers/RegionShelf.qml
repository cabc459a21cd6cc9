pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The form of a shelf on a window divided by a vertical hinge: its cards in pages of as many cards before the
// strip as after it, none across the strip, the title kept before the strip. Until the shelf's place and its
// first card are measured, or when no card fits beside the strip, it shows the ordinary row.
Column {
    id: root

    property string title
    property var reveal
    property string cardIdRole
    property var model
    property Component delegate

    RegionShelfEngine {
        id: paging
        objectName: "regionShelfEngine"
        shelf: root
        probe: probe
        count: probe.count
    }

    ShelfTitle {
        width: paging.crossed ? Math.min(root.width, paging.headingWidth) : root.width
        text: root.title
    }

    // One row at a time; a Loader would refuse this bound file's components in Qt 6.4.
    Repeater {
        model: paging.planned ? 0 : 1

        delegate: ShelfRow {
            width: root.width
            reveal: root.reveal
            cardIdRole: root.cardIdRole
            model: root.model
            delegate: root.delegate
        }
    }

    Repeater {
        model: paging.planned ? 1 : 0
        onItemAdded: (index, row) => paging.row = row

        delegate: ShelfPagedRow {
            width: root.width
            engine: paging
            cards: root.model
            card: root.delegate
        }
    }

    // Measures the first card, built hidden on its own: the row that shows builds only what it shows.
    ListView {
        id: probe
        visible: false
        width: 1
        height: 1
        orientation: ListView.Horizontal
        interactive: false
        cacheBuffer: 0
        model: root.model
        delegate: root.delegate
    }
}
