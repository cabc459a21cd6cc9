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
            id: menu

            // As wide as its widest entry, which grows with the text size.
            background: Rectangle {
                implicitWidth: Array.from({length: menu.count}, (_, i) => menu.itemAt(i).implicitWidth)
                                    .reduce((widest, width) => Math.max(widest, width), 0)
                radius: root.theme.cardGap / 2
                color: root.theme.roleColor(ColorRole.Panel)
                border.width: 1
                border.color: root.theme.roleColor(ColorRole.Outline)
            }
        }
    }

    delegate: MenuBarItem {
        id: title

        topPadding: root.theme.lineGap
        bottomPadding: root.theme.lineGap
        leftPadding: root.theme.cardGap
        rightPadding: root.theme.cardGap

        contentItem: Text {
            text: title.text
            textFormat: Text.PlainText
            font: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)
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

    // As tall as its titles, which grow with the text size.
    background: Rectangle {
        color: root.theme.roleColor(ColorRole.Surface)
    }
}
