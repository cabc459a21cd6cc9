pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQml.Models
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home

// Gives the card control it is placed in the item's context menu: right click, the Menu key or Shift+F10 open it.
// A card whose item can have no action at its place gets no menu at all. The entries are read when the menu opens,
// so they follow the item's download state.
Item {
    id: root

    required property ItemContextActions actions
    required property var item
    required property int place

    readonly property int platform: root.ZaveloEnvironment.theme.platform

    Instantiator {
        active: root.actions.hasMenu(root.item, root.place, root.platform)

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
    }
}
