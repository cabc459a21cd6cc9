pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Shell

// One entry of a menu: a command with its first shortcut shown on the right, or a divider line.
MenuItem {
    id: root

    /// The menu model's row; the item's own `menu` and `enabled` properties being final, the entry reads the
    /// row's through it.
    required property MenuCommandRow row
    required property MenuCommands commands

    readonly property string title: root.row.title
    readonly property var sequences: root.row.sequences
    readonly property bool divider: root.row.divider
    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property color textColor: root.enabled ? root.theme.roleColor(ColorRole.ContentPrimary)
                                                    : root.theme.roleColor(ColorRole.ContentDisabled)

    objectName: "menuEntry." + root.title
    font: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)
    enabled: root.row.model.enabled
    text: root.title
    height: root.divider ? 9 : implicitHeight
    Accessible.role: root.divider ? Accessible.Separator : Accessible.MenuItem
    Accessible.name: root.title

    // No entry is checkable or opens a submenu: the style's check mark and arrow would be made for every entry
    // and never shown.
    indicator: null
    arrow: null

    contentItem: Item {
        implicitWidth: label.implicitWidth + shortcut.implicitWidth + 3 * root.theme.cardGap
        implicitHeight: root.divider ? 1 : label.implicitHeight

        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.divider
            text: root.title
            textFormat: Text.PlainText
            font: root.font
            color: root.textColor
        }

        Text {
            id: shortcut
            objectName: "shortcutText"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.divider
            // The first shortcut is always written out; a standard key only backs it up.
            text: typeof root.sequences[0] === "string" ? root.sequences[0] : ""
            textFormat: Text.PlainText
            font: root.font
            color: root.theme.roleColor(ColorRole.ContentSecondary)
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 1
            visible: root.divider
            color: root.theme.roleColor(ColorRole.Outline)
        }
    }

    background: Rectangle {
        color: root.highlighted && !root.divider ? root.theme.roleColor(ColorRole.Control) : "transparent"
    }

    onTriggered: root.commands.trigger(root.row.index)
}
