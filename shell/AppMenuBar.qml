pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell

// The window's menu bar, drawn from the menu model: one menu per menu name, in the model's order, each entry
// with its title, its first shortcut and the enabled state the model computed. Choosing an entry asks the model,
// which runs the command only if the facts of that moment still allow it. The shortcuts themselves are the
// window content's, so that they work while every menu is closed.
MenuBar {
    id: root

    required property MenuCommands commands

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    function menuNamed(name) {
        for (let i = 0; i < root.count; ++i) {
            if (root.menuAt(i).title === name)
                return root.menuAt(i)
        }
        const menu = menuComponent.createObject(root, { title: name })
        root.addMenu(menu)
        return menu
    }

    Component {
        id: menuComponent

        Menu {
            background: Rectangle {
                implicitWidth: 240
                radius: root.theme.cardGap / 2
                color: root.theme.roleColor(ColorRole.Panel)
                border.width: 1
                border.color: root.theme.roleColor(ColorRole.Outline)
            }
        }
    }

    delegate: MenuBarItem {
        id: title

        contentItem: Text {
            text: title.text
            textFormat: Text.PlainText
            color: root.theme.roleColor(ColorRole.ContentPrimary)
        }

        background: Rectangle {
            color: title.highlighted ? root.theme.roleColor(ColorRole.Control) : "transparent"
        }
    }

    Instantiator {
        model: root.commands
        delegate: MenuEntryItem {
            commands: root.commands
        }
        onObjectAdded: (index, entry) => root.menuNamed(entry.menuName).addItem(entry)
    }

    background: Rectangle {
        implicitHeight: 28
        color: root.theme.roleColor(ColorRole.Surface)
    }
}
