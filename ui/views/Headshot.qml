pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A person of a title's cast or crew: the lent picture, or the person's initials, on a round placeholder. The
// circle draws itself and the picture is given its corners, so that a shelf of headshots needs no off-screen
// layer, which would cost each headshot a texture of its own drawn again whenever anything under it changes.
Item {
    id: root

    required property string name
    /// An item that draws the person's picture filling its bounds. A picture with a `radius` property
    /// (ArtworkImage has one) is given the circle's corners.
    property Item picture: null
    property bool hasPicture: false
    required property real size

    // Whether the picture draws its own corners, read once for each picture: a binding that looked into the
    // picture would depend on the radius it sets.
    property bool pictureRounds: false

    function readPicture() {
        root.pictureRounds = root.picture !== null && "radius" in root.picture;
    }

    implicitWidth: root.size
    implicitHeight: root.size
    Accessible.ignored: true

    onPictureChanged: root.readPicture()
    Component.onCompleted: root.readPicture()

    Binding {
        target: root.picture
        property: "radius"
        value: root.size / 2
        when: root.pictureRounds
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: root.size / 2
        color: root.ZaveloEnvironment.theme.placeholder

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
