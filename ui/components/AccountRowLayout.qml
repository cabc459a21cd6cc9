pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The parts of an account row side by side, centred on one line, or, when `stacked`, one under the other from
// the leading edge. The same items move between the two, so nothing is rebuilt when the text size crosses
// into the accessibility sizes.
Grid {
    id: root

    property bool stacked: false
    property real gap: 0

    columns: root.stacked ? 1 : Math.max(1, root.children.length)
    rowSpacing: root.gap
    columnSpacing: root.gap
    verticalItemAlignment: Grid.AlignVCenter
    horizontalItemAlignment: Grid.AlignLeft
}
