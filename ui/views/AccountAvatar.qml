pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// The signed-in account's round picture: the lent picture when there is one, over the name's initial, or over a
// person symbol when the name is empty. A picture with transparent parts lets the initial show through.
Item {
    id: root

    /// An item that draws the account's picture filling its bounds.
    property Item picture: null
    property bool hasPicture: false
    property string name
    /// The diameter, or undefined for the theme's avatar size.
    property var size
    /// The FontRole of the initial and of the person symbol.
    required property int initialFont

    readonly property real diameter: root.size === undefined ? root.ZaveloEnvironment.theme.avatarSize : root.size
    readonly property int face: AvatarRules.face(root.picture !== null && root.hasPicture, root.name)

    implicitWidth: root.diameter
    implicitHeight: root.diameter
    Accessible.ignored: true

    RoundedClip {
        anchors.centerIn: parent
        width: root.diameter
        height: root.diameter
        radius: root.diameter / 2
        // The initial and the symbol draw their own discs: only a picture needs the layer that rounds it.
        rounds: root.face === AvatarFace.Picture

        Rectangle {
            objectName: "personSymbol"
            anchors.fill: parent
            radius: root.diameter / 2
            visible: root.name === ""
            color: root.ZaveloEnvironment.theme.markSet

            IconImage {
                readonly property font roleFont: root.ZaveloEnvironment.theme.font(root.initialFont,
                                                                                   root.ZaveloEnvironment.textSize)
                anchors.centerIn: parent
                source: ZaveloSymbols.source("person.crop.circle")
                sourceSize: Qt.size(roleFont.pixelSize, roleFont.pixelSize)
                color: root.ZaveloEnvironment.theme.contentOnMedia
            }
        }

        InitialAvatar {
            anchors.fill: parent
            visible: root.name !== ""
            name: root.name
            size: root.diameter
            font: root.initialFont
        }

        LentItem {
            anchors.fill: parent
            visible: root.face === AvatarFace.Picture
            item: root.picture
        }
    }
}
