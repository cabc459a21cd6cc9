pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// The signed-in account at the foot of the sidebar: the picture and the name as one plain button. The whole
// row, the blank space after the name included, takes the click; Tab reaches it and Return or Space runs it.
Activated {
    id: root

    required property string name
    /// An item that draws the account's picture, lent to the avatar; null for none.
    property Item picture: null
    property bool hasPicture: false

    objectName: "sidebarAccountRow"
    leftPadding: root.theme.sidebarAccountInset
    rightPadding: root.theme.screenHorizontal
    cornerRadius: root.theme.cardGap
    Accessible.name: WindowTexts.account
    Accessible.description: root.name

    contentItem: SidebarAccountContent {
        name: root.name
        picture: root.picture
        hasPicture: root.hasPicture
    }
}
