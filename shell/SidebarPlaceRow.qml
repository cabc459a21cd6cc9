pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Shell

// One place in the sidebar: the selected row is filled, the others are clear; glyph and text keep their colours.
Rectangle {
    id: root

    required property string title
    required property string symbol
    required property bool selected
    required property SidebarController controller
    /// Keyboard focus is on this row.
    property bool current: false

    signal activated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    objectName: "sidebarRow." + root.title
    implicitHeight: root.theme.minTouchTarget
    radius: root.theme.cardGap
    color: root.controller.rowBackground(root.selected)
    border.width: root.current ? 2 : 0
    border.color: root.controller.glyph

    Accessible.role: Accessible.ListItem
    Accessible.name: root.title
    Accessible.selected: root.selected

    IconImage {
        id: glyph
        x: root.theme.cardGap
        anchors.verticalCenter: parent.verticalCenter
        width: root.theme.minTouchTarget / 2
        height: width
        sourceSize: Qt.size(width, height)
        source: ZaveloSymbols.source(root.symbol)
        color: root.controller.glyph
    }

    Text {
        anchors.left: glyph.right
        anchors.leftMargin: root.theme.cardGap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font: root.theme.font(FontRole.Body, root.ZaveloEnvironment.textSize)
        color: root.controller.label
    }

    TapHandler {
        onTapped: root.activated()
    }
}
