pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui
import Zavelo.Screens.Downloads

// The remove badge of an entry in edit mode: a light minus on a destructive disc, with a shadow so it shows over
// any picture, on a square the size of a touch target that runs `activated`.
Activated {
    id: root

    /// What the control removes, for its accessible name.
    required property string title

    readonly property real disc: root.theme.font(FontRole.Title, root.ZaveloEnvironment.textSize).pixelSize * 1.1

    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    cornerRadius: root.width / 2
    Accessible.name: DownloadScreenTexts.removeControlName(root.title)

    contentItem: Item {
        Rectangle {
            objectName: "removeShadow"
            anchors.centerIn: parent
            width: root.disc + 2 * root.theme.playButtonShadowRadius
            height: width
            radius: width / 2
            color: root.theme.playButtonShadow
            opacity: 0.5
        }

        Rectangle {
            objectName: "removeDisc"
            anchors.centerIn: parent
            width: root.disc
            height: width
            radius: width / 2
            color: root.theme.roleColor(ColorRole.Destructive)

            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.5
                height: Math.max(2, parent.width * 0.12)
                radius: height / 2
                color: root.theme.roleColor(ColorRole.ContentOnMedia)
            }
        }
    }
}
