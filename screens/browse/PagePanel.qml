pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The panel of the desktop-family pages: whatever it holds, stacked from the leading edge on a panel surface that
// stretches across the width. With `insetsToMargin` it keeps the screen's horizontal margin on both sides;
// without, it touches the edges of its container. Children may bind their width to the column's.
//
//     PagePanel {
//         insetsToMargin: true
//         ZaveloLabel { width: parent.width; text: model.summary }
//     }
Item {
    id: root

    property bool insetsToMargin: false
    default property alias content: column.data

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real margin: root.insetsToMargin ? root.theme.screenHorizontal : 0

    implicitWidth: surface.implicitWidth + 2 * root.margin
    implicitHeight: surface.implicitHeight

    ZaveloSurface {
        id: surface
        objectName: "panelSurface"
        x: root.margin
        width: root.width - 2 * root.margin
        height: root.height
        role: ColorRole.Panel
        leftPadding: root.theme.panelInsets.leading
        rightPadding: root.theme.panelInsets.trailing
        topPadding: root.theme.panelInsets.top
        bottomPadding: root.theme.panelInsets.bottom
        implicitWidth: column.implicitWidth + surface.leftPadding + surface.rightPadding
        implicitHeight: column.implicitHeight + surface.topPadding + surface.bottomPadding

        // A child rather than the control's content item, whose assignment Qt defers, which the id undoes.
        Column {
            id: column
            x: surface.leftPadding
            y: surface.topPadding
            width: surface.availableWidth
            spacing: root.theme.actionGap
        }
    }
}
