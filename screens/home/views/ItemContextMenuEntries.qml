pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home

// The context menu that an ItemContextMenuArea makes when it is first asked for: the item's entries, read as the
// menu opens so that they follow the item's download state. The menu belongs to the card the area is placed in,
// so that from then on it opens on the card's clicks and keys itself.
ItemContextMenu {
    id: root

    required property ItemContextMenuArea area
    property var shownEntries: []

    parent: root.area.parent

    Connections {
        target: root.menu
        function onAboutToShow() {
            root.shownEntries = root.area.actions.entries(root.area.item, root.area.place, root.area.platform);
        }
    }

    Repeater {
        model: root.shownEntries

        ZaveloMenuItem {
            required property itemMenuEntry modelData
            objectName: "menuEntry"
            text: modelData.title
            icon.source: ZaveloSymbols.symbolSource(modelData.symbol)
            onTriggered: root.area.actions.perform(root.area.item, modelData.action)
        }
    }
}
