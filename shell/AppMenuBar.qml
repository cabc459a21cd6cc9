pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell

// The window's menu bar, drawn from the menu model: one menu per menu name, in the model's order, each entry
// with its title, its first shortcut and the enabled state the model computed. A menu makes its entries the first
// time it opens, and keeps them: most menus are never opened in a run. Choosing an entry asks the model, which runs
// the command only if the facts of that moment still allow it. The shortcuts themselves are the window content's,
// so that they work while every menu is closed.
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

    /// Makes the entries of `menu` from the model's rows of its name, in the model's order.
    function fill(menu) {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.objectAt(i) as MenuCommandRow
            if (row.menuName === menu.title)
                menu.addItem(entryComponent.createObject(menu, { row: row, commands: root.commands }))
        }
    }

    Component {
        id: menuComponent

        Menu {
            id: menu

            onAboutToShow: if (menu.count === 0) root.fill(menu)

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

    Component {
        id: entryComponent

        MenuEntryItem {}
    }

    Instantiator {
        id: rows
        model: root.commands
        delegate: MenuCommandRow {}
        onObjectAdded: (index, row) => root.menuNamed((row as MenuCommandRow).menuName)
    }

    // As tall as its titles, which grow with the text size.
    background: Rectangle {
        color: root.theme.roleColor(ColorRole.Surface)
    }
}
