pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The glyph of the sort and filter menu, with a changed look once the grid no longer shows the default
// arrangement. On the desktop family it is the glyph alone in a touch-sized square, filled when active. On the
// television family it is an icon-only secondary button label, which shows the control's focus, with an accent
// dot ringed in the canvas colour at its top-trailing corner when active.
Item {
    id: root

    property bool active: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool tv: root.theme.platform === ZaveloPlatform.Television

    implicitWidth: root.tv ? label.implicitWidth : root.theme.minTouchTarget
    implicitHeight: root.tv ? label.implicitHeight : root.theme.minTouchTarget

    ZaveloSymbolView {
        objectName: "controlsSymbol"
        anchors.centerIn: parent
        visible: !root.tv
        symbol: root.active ? ZaveloSymbol.SortFilterActive : ZaveloSymbol.SortFilter
    }

    // The label takes its state from the control the icon is the content of.
    InteractionReader {
        anchors.fill: parent
        target: root.parent
        visible: root.tv

        ZaveloButtonLabel {
            id: label
            objectName: "controlsLabel"
            anchors.fill: parent
            symbol: ZaveloSymbol.SortFilter
            emphasis: Emphasis.Secondary
            iconOnly: true
        }
    }

    Rectangle {
        objectName: "controlsDot"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 1.5 * root.theme.lineGap
        visible: root.tv && root.active
        width: 2 * root.theme.lineGap
        height: width
        radius: width / 2
        color: root.theme.accentTint
        border.color: root.theme.canvas
        border.width: root.theme.lineGap / 4
    }
}
