pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content that must scroll freely (a list that cannot be cut into pages): inside a scroll that pages its content
// around a horizontal hinge, it stops the paging while it shows; outside one it changes nothing. It holds its
// children (give each `width: parent.width`).
Item {
    id: root

    implicitWidth: root.childrenRect.width
    implicitHeight: root.childrenRect.height

    RegionReporter {
        item: root
        continuous: true
    }
}
