pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui

// The context menu of the item it is placed in: a right click anywhere on the item opens it at the pointer, and
// the Menu key or Shift+F10 opens it while the item has keyboard focus. Its children are the menu's entries.
//
//     Activated {
//         contentItem: PosterCard {}
//         ItemContextMenu { MenuItem { text: "Mark as Watched"; onTriggered: model.markWatched() } }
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

    // The window is always dark: the menu takes the theme's panel and content colours.
    Menu {
        id: menu
        objectName: "contextMenu"
        palette.window: root.ZaveloEnvironment.theme.panel
        palette.windowText: root.ZaveloEnvironment.theme.contentPrimary
        palette.midlight: root.ZaveloEnvironment.theme.control
        palette.dark: root.ZaveloEnvironment.theme.outline
    }
}
