pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQml.Models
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

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: root.hasMenu && !root.asked
        onTapped: root.ask(true)
    }

    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        enabled: root.hasMenu && !root.asked && root.parent !== null && root.parent.activeFocus
        onActivated: root.ask(false)
    }

    Instantiator {
        active: root.hasMenu && root.asked

        // The menu belongs to the card: it opens on the card's clicks and keys.
        delegate: ItemContextMenu {
            id: contextMenu

            property var shownEntries: []

            parent: root.parent

            Connections {
                target: contextMenu.menu
                function onAboutToShow() { contextMenu.shownEntries = root.actions.entries(root.item, root.place, root.platform) }
            }

            Repeater {
                model: contextMenu.shownEntries

                ZaveloMenuItem {
                    required property itemMenuEntry modelData
                    objectName: "menuEntry"
                    text: modelData.title
                    icon.source: ZaveloSymbols.symbolSource(modelData.symbol)
                    onTriggered: root.actions.perform(root.item, modelData.action)
                }
            }
        }

        onObjectAdded: (index, object) => {
            const made = object as ItemContextMenu;
            if (!root.opening)
                return;
            root.opening = false;
            if (root.atPointer)
                made.menu.popup();
            else
                made.menu.popup(made, made.width / 2, made.height / 2);
        }
    }
}
