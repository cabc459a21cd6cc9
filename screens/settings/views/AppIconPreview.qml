pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Settings

// One version's tile of a design: its picture inside the selection ring, a button that keeps that version. The
// ring always takes its room, so selecting a tile never moves the row.
Activated {
    id: root

    property string picture
    property bool selected: false
    property string label
    property string description

    cornerRadius: root.theme.panelRadius + ring.frame
    Accessible.name: root.label
    Accessible.description: root.description
    Accessible.selected: root.selected

    contentItem: SelectionRing {
        id: ring
        objectName: "ring"
        selected: root.selected
        radius: root.theme.panelRadius
        gutter: root.selected ? root.theme.surface : undefined

        RoundedClip {
            implicitWidth: root.theme.panelMarkSize
            implicitHeight: root.theme.panelMarkSize
            radius: root.theme.panelRadius

            Image {
                objectName: "picture"
                anchors.fill: parent
                source: root.picture
                sourceSize: Qt.size(root.theme.panelMarkSize, root.theme.panelMarkSize)
                // Eight small drawings on one page: they go with it, rather than stay in Qt's shared picture
                // cache until the process ends.
                cache: false
                Accessible.ignored: true
            }
        }
    }
}
