pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Content that must sit above a horizontal hinge: on such a fold it fills the region above the hinge, centred
// in it, and leaves the rest below empty. That form is not built, so it only holds its children (give each
// `width: parent.width`).
Item {
    id: root

    implicitWidth: root.childrenRect.width
    implicitHeight: root.childrenRect.height
}
