pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// Gives the card control it is placed in the item's context menu: right click, the Menu key or Shift+F10 open it.
// A card whose item can have no action at its place gets no menu at all. The entries are read when the menu opens,
// so they follow the item's download state. Grids and lists make and drop their cards as they scroll and few cards
// ever open their menu, so the menu is made when it is first asked for; from then on it opens on the card's
// clicks and keys itself.
Item {
    id: root

    required property ItemContextActions actions
    required property var item
    required property int place

    readonly property int platform: root.ZaveloEnvironment.theme.platform
    readonly property bool hasMenu: root.actions.hasMenu(root.item, root.place, root.platform)
    property bool asked: false
    // The first opening, which the menu made for it performs.
    property bool opening: false
    property bool atPointer: false

    function ask(atPointer: bool) {
        root.atPointer = atPointer;
        root.opening = true;
        root.asked = true;
    }

    anchors.fill: parent

    // The parts made only when asked for come from files of their own that take the area, as Qt 6.4's Loader
    // refuses bound components; both are given in one handler, as each handler is an object of its own.
    Component.onCompleted: {
        made.setSource("ItemContextMenuEntries.qml", {area: root})
        keys.setSource("ItemContextMenuKeys.qml", {area: root})
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: root.hasMenu && !root.asked
        onTapped: root.ask(true)
    }

    // The keys only while the card holds the focus: a shortcut reads its key sequences as it is made.
    Loader {
        id: keys
        active: root.hasMenu && !root.asked && root.parent !== null && root.parent.activeFocus
    }

    // Until asked for, an empty loader: a card made and dropped by a scrolling grid pays for nothing more.
    Loader {
        id: made
        active: root.hasMenu && root.asked
        onLoaded: {
            const menu = made.item as ItemContextMenu;
            if (!root.opening)
                return;
            root.opening = false;
            if (root.atPointer)
                menu.menu.popup();
            else
                menu.menu.popup(menu, menu.width / 2, menu.height / 2);
        }
    }
}
