pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Zavelo.Ui

// One entry of a ZaveloMenu, in the menu's colours and the theme's menu font, with its symbol when it has one and
// a check mark when it is checked. Its text is always plain: track and item names come from the server. A heading
// names the section under it: it cannot be chosen, the arrow keys pass over it and it reads as a heading.
MenuItem {
    id: root

    property bool heading: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property menuChrome chrome: MenuStyle.menuChrome(root.theme)

    enabled: !root.heading
    font: root.theme.font(root.heading ? FontRole.RowMetadata : FontRole.Metadata, root.ZaveloEnvironment.textSize)
    topPadding: root.theme.rowInsets.top
    bottomPadding: root.theme.rowInsets.bottom
    leftPadding: root.theme.rowInsets.leading
    rightPadding: root.theme.rowInsets.trailing
    spacing: root.theme.rowInsets.leading
    icon.width: label.implicitHeight
    icon.height: label.implicitHeight
    Accessible.role: root.heading ? Accessible.Heading : Accessible.MenuItem
    Accessible.name: root.text

    contentItem: Item {
        id: content

        readonly property real leading: root.checkable && root.indicator ? root.indicator.width + root.spacing : 0
        readonly property bool hasSymbol: root.icon.source.toString().length > 0

        implicitWidth: content.leading + (content.hasSymbol ? symbol.width + root.spacing : 0) + label.implicitWidth
        implicitHeight: label.implicitHeight

        IconImage {
            id: symbol
            x: content.leading
            anchors.verticalCenter: parent.verticalCenter
            width: root.icon.width
            height: root.icon.height
            sourceSize: Qt.size(root.icon.width, root.icon.height)
            visible: content.hasSymbol
            source: root.icon.source
            color: root.icon.color
        }

        Text {
            id: label
            objectName: "menuEntryText"
            anchors.left: parent.left
            anchors.leftMargin: content.leading + (content.hasSymbol ? symbol.width + root.spacing : 0)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.heading ? root.chrome.heading : root.palette.windowText
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: root.chrome.radius
        color: root.down ? root.chrome.pressed : root.highlighted ? root.chrome.highlight : "transparent"
    }
}
