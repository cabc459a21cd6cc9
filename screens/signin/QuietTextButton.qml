pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A low-key text-only button for secondary links: the whole frame, at least a touch target tall, takes the click.
Activated {
    id: root

    property string title

    cornerRadius: root.theme.artworkRadius
    Accessible.name: root.title

    contentItem: Item {
        implicitWidth: label.implicitWidth
        implicitHeight: Math.max(root.theme.minTouchTarget, label.implicitHeight)

        ZaveloLabel {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            text: root.title
            color: ColorRole.ContentSecondary
        }
    }
}
