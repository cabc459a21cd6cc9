pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Holds an item that a caller lends to a view (a picture, or the content of a frame), sized to fill this item.
Item {
    id: root

    property Item item: null

    component LentBinding: Binding {
        target: root.item
        when: root.item !== null
    }
    LentBinding { property: "parent"; value: root }
    LentBinding { property: "x"; value: 0 }
    LentBinding { property: "y"; value: 0 }
    LentBinding { property: "width"; value: root.width }
    LentBinding { property: "height"; value: root.height }
}
