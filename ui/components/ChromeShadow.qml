pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The shadow a card's chrome casts under a rounded shape, or nothing when the chrome has none. Qt Quick 6.4 has
// no blur of its own: a few widening, fading copies of the shape stand in for it. Place it behind the shape,
// filling it.
Item {
    id: root

    /// A zaveloShadow, or undefined for none.
    property var shadow
    property real radius: 0

    visible: root.shadow !== undefined

    Repeater {
        model: root.shadow === undefined ? 0 : 4

        Rectangle {
            required property int index
            readonly property real spread: root.shadow.radius * (index + 1) / 8
            x: -spread
            y: root.shadow.y - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.radius + spread
            color: root.shadow.color
            opacity: 0.2
        }
    }
}
