pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The first letter of a name on a coloured disc: the account avatar's face without a picture.
Item {
    id: root

    property string name
    /// The diameter, or undefined for the theme's avatar size.
    property var size
    /// The FontRole of the letter.
    required property int font

    readonly property real diameter: root.size === undefined ? root.ZaveloEnvironment.theme.avatarSize : root.size

    implicitWidth: root.diameter
    implicitHeight: root.diameter
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter
        radius: root.diameter / 2
        color: root.ZaveloEnvironment.theme.markSet

        Text {
            objectName: "initial"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font: root.ZaveloEnvironment.theme.font(root.font, root.ZaveloEnvironment.textSize)
            color: root.ZaveloEnvironment.theme.contentOnMedia
            text: AvatarRules.initial(root.name)
        }
    }
}
