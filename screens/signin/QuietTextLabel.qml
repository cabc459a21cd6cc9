pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The title of a quiet text button in the secondary colour, centred in a frame at least a touch target tall.
Item {
    id: root

    required property string title

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    implicitWidth: label.implicitWidth
    implicitHeight: Math.max(root.theme.minTouchTarget, label.implicitHeight)

    ZaveloLabel {
        id: label
        anchors.verticalCenter: root.verticalCenter
        width: root.width
        text: root.title
        color: ColorRole.ContentSecondary
    }
}
