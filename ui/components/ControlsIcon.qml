pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The glyph of the sort and filter menu in a touch-sized square: the filled look once the grid no longer shows
// the default arrangement.
Item {
    id: root

    property bool active: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget

    ZaveloSymbolView {
        objectName: "controlsSymbol"
        anchors.centerIn: parent
        symbol: root.active ? ZaveloSymbol.SortFilterActive : ZaveloSymbol.SortFilter
    }
}
