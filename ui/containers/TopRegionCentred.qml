pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content that must sit above a horizontal hinge: on such a fold it fills the region above the hinge, centred
// in it, and leaves the rest below empty; otherwise it only holds its children (give each `width: parent.width`).
Item {
    id: root

    default property alias content: holder.data
    readonly property real regionHeight: RegionQueries.stackedTopLength(root.ZaveloEnvironment.layout)
    readonly property bool aboveHinge: root.regionHeight >= 0

    implicitWidth: holder.childrenRect.width
    implicitHeight: root.aboveHinge ? root.regionHeight : holder.childrenRect.height

    Item {
        id: holder
        objectName: "topRegionContent"
        width: root.width
        height: holder.childrenRect.height
        y: root.aboveHinge ? Math.round((root.regionHeight - holder.height) / 2) : 0
    }
}
