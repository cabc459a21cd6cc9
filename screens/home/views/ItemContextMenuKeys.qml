pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Screens.Home

// The keys that open a card's context menu: the Menu key and Shift+F10. The area makes them only while its card
// holds the focus, from this file that takes the area, as Qt 6.4's Loader refuses bound components. The shortcut
// sits in an item, as the loader ends only an item when it is turned off.
Item {
    id: root

    required property ItemContextMenuArea area

    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        onActivated: root.area.ask(false)
    }
}
