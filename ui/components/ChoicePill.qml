pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One choice of a ChoicePills: a capsule with the choice's text, filled and outlined when selected. Activating
// it runs `activated` even when it is the selected one.
Activated {
    id: root

    required property string choice
    property bool isSelected: false
    /// Share the row's width rather than keep its own.
    property bool fills: false

    readonly property real sidePadding: root.fills ? root.theme.lineGap : root.theme.actionGap

    implicitWidth: label.implicitWidth + 2 * root.sidePadding
    implicitHeight: Math.max(root.theme.minTouchTarget, label.implicitHeight)
    cornerRadius: root.height / 2

    Accessible.name: root.choice
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    contentItem: Rectangle {
        objectName: "pillCapsule"
        radius: height / 2
        color: root.isSelected ? root.theme.selection : "transparent"
        border.color: root.isSelected ? root.theme.outline : "transparent"
        border.width: root.theme.outlineWidth

        ZaveloLabel {
            id: label
            x: root.sidePadding
            width: parent.width - 2 * root.sidePadding
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: root.choice
            font: FontRole.Metadata
            lineLimit: 0
            Accessible.ignored: true
        }
    }
}
