pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Window

// The round account button of the toolbars: the account's picture, else the initial of the name, else the person
// symbol, `size` across. A small avatar keeps the full touch square around it, and only the circle of that
// square takes the clicks. What opens is the builder's `onActivated`.
Activated {
    id: root

    /// An item that draws the account's picture filling its bounds.
    property Item picture: null
    property bool hasPicture: false
    property string name
    required property real size

    implicitWidth: root.theme.minTouchTarget
    implicitHeight: root.theme.minTouchTarget
    cornerRadius: root.width / 2
    containmentMask: DiscMask { item: root }
    Accessible.name: HomeViewTexts.account

    contentItem: Item {
        AccountAvatar {
            objectName: "accountAvatar"
            anchors.centerIn: parent
            picture: root.picture
            hasPicture: root.hasPicture
            name: root.name
            size: root.size
            initialFont: FontRole.Headline
        }
    }
}
