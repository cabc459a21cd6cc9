pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Window

// What the sidebar's account row shows: the account's picture, then the name in the rest of the row.
Row {
    id: root

    required property string name
    /// An item that draws the account's picture, lent to the avatar; null for none.
    required property Item picture
    required property bool hasPicture

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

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
        width: Math.max(0, root.width - avatar.width - root.spacing)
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
