pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A closed padlock, drawn: a shackle over a body, `side` tall, in `color`.
Item {
    id: root

    property real side
    property color color

    implicitWidth: root.side * 0.75
    implicitHeight: root.side

    Rectangle {
        x: root.width * 0.17
        width: root.width * 0.66
        height: root.side * 0.7
        radius: width / 2
        color: "transparent"
        border.width: Math.max(1, root.side / 8)
        border.color: root.color
    }

    Rectangle {
        y: root.side * 0.42
        width: root.width
        height: root.side * 0.58
        radius: root.side / 8
        color: root.color
    }
}
