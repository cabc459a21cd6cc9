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

    contentItem: Row {
        spacing: root.theme.cardGap

        AccountAvatar {
            id: avatar
            anchors.verticalCenter: parent.verticalCenter
            picture: root.picture
            hasPicture: root.hasPicture
            name: root.name
            size: root.theme.toolbarAvatarSize
            initialFont: FontRole.Headline
        }

        Item {
            width: Math.max(0, root.availableWidth - avatar.width - parent.spacing)
            height: Math.max(root.theme.minTouchTarget, label.implicitHeight)

            Text {
                id: label
                objectName: "sidebarAccountName"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: WindowTexts.accountName(root.name)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: root.theme.accountNameLines
                font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
                color: root.theme.contentPrimary
            }
        }
    }
}
