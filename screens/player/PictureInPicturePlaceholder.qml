pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Player

// The player's place in the main window while the picture plays in the small window: what plays where, and the
// way back, so that the window is never a black area without a word or a control.
Item {
    id: root

    required property PlayerBox box

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    // A hidden item keeps the keyboard: once the player is back, its keys go to the player, not to the hidden
    // button that a click or Tab left the focus on.
    onVisibleChanged: if (!root.visible) back.focus = false

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * root.theme.screenHorizontal, message.implicitWidth)
        spacing: root.theme.cardGap

        ZaveloLabel {
            id: message
            objectName: "pictureInPictureMessage"
            width: parent.width
            text: PlayerTexts.playingInPictureInPicture(root.box.controls.title)
            font: FontRole.Headline
            color: ColorRole.ContentOnMedia
            horizontalAlignment: Text.AlignHCenter
        }

        ZaveloButton {
            id: back
            objectName: "placeholderBackToTheApp"
            anchors.horizontalCenter: parent.horizontalCenter
            title: PlayerTexts.backToTheApp
            emphasis: Emphasis.Secondary
            onActivated: root.box.pictureInPicture.backToApp()
        }
    }
}
