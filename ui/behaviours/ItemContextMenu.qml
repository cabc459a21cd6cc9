pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The context menu of the item it is placed in: a right click anywhere on the item opens it at the pointer, and
// the Menu key or Shift+F10 opens it while the item has keyboard focus. Its children are the menu's entries.
//
//     Activated {
//         contentItem: PosterCard {}
//         ItemContextMenu { ZaveloMenuItem { text: "Mark as Watched"; onTriggered: model.markWatched() } }
//     }
Item {
    id: root

    default property alias entries: menu.contentData
    readonly property alias menu: menu

    anchors.fill: parent

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        enabled: root.parent !== null && root.parent.activeFocus
        onActivated: menu.popup(root, root.width / 2, root.height / 2)
    }

    ZaveloMenu {
        id: menu
        objectName: "contextMenu"
        theme: root.ZaveloEnvironment.theme
    }
}
