pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A person of a title's cast or crew: the lent picture, or the person's initials, on a round placeholder.
Item {
    id: root

    required property string name
    /// An item that draws the person's picture filling its bounds.
    property Item picture: null
    property bool hasPicture: false
    required property real size

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    RoundedClip {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: root.size / 2

        Rectangle {
            anchors.fill: parent
            radius: root.size / 2
            color: root.ZaveloEnvironment.theme.placeholder
        }

        Text {
            objectName: "initials"
            anchors.centerIn: parent
            visible: !root.hasPicture || root.picture === null
            textFormat: Text.PlainText
            font: root.ZaveloEnvironment.theme.font(AvatarRules.headshotFont(root.size, root.ZaveloEnvironment.theme),
                                                    root.ZaveloEnvironment.textSize)
            color: root.ZaveloEnvironment.theme.contentSecondary
            text: AvatarRules.initials(root.name)
        }

        LentItem {
            anchors.fill: parent
            visible: root.hasPicture && root.picture !== null
            item: root.picture
        }
    }
}
