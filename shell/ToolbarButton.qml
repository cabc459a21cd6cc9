pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Controls.impl
import Zavelo.Ui

// One control of the toolbar row: a symbol, or a text title when the item has one (the edit toggle). Its
// tooltip and accessible name are the item's label, its accessible value the item's; an active control shows
// its changed state (the symbol the item names for it, a semibold title). The focus ring shows for keyboard
// focus only.
AbstractButton {
    id: root

    property string label
    property string tooltip
    property string symbolName
    property string title
    property bool active: false
    property string value

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property font titleFont: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)

    implicitWidth: Math.max(root.theme.minTouchTarget, root.implicitContentWidth + root.leftPadding + root.rightPadding)
    implicitHeight: root.theme.minTouchTarget
    padding: root.theme.cardGap / 2
    activeFocusOnTab: true
    focusPolicy: Qt.TabFocus

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.description: root.value

    // The menu a page opens under the control would lie under the tooltip.
    ToolTip.visible: root.hovered && root.tooltip.length > 0 && !root.MenuAnchor.menuOpen
    ToolTip.text: root.tooltip
    ToolTip.delay: 600

    contentItem: Item {
        implicitWidth: root.title.length > 0 ? titleText.implicitWidth : root.theme.minTouchTarget / 2
        implicitHeight: root.theme.minTouchTarget / 2

        IconImage {
            anchors.centerIn: parent
            visible: root.title.length === 0
            width: parent.implicitHeight
            height: parent.implicitHeight
            sourceSize: Qt.size(width, height)
            source: root.symbolName.length > 0 ? ZaveloSymbols.source(root.symbolName) : ""
            color: root.enabled ? root.theme.roleColor(ColorRole.ContentPrimary)
                                : root.theme.roleColor(ColorRole.ContentDisabled)
        }

        Text {
            id: titleText
            objectName: "toolbarButtonTitle"
            anchors.centerIn: parent
            visible: root.title.length > 0
            text: root.title
            textFormat: Text.PlainText
            font.family: root.titleFont.family
            font.pixelSize: root.titleFont.pixelSize
            font.weight: root.active ? Font.DemiBold : root.titleFont.weight
            color: root.enabled ? root.theme.roleColor(ColorRole.ContentPrimary)
                                : root.theme.roleColor(ColorRole.ContentDisabled)
        }
    }

    background: Rectangle {
        radius: height / 2
        color: root.down ? root.theme.roleColor(ColorRole.Control) : "transparent"
        border.width: root.visualFocus ? 2 : 0
        border.color: root.theme.roleColor(ColorRole.Accent)
    }
}
