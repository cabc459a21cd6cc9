// Not bound: Qt 6.4's Loader makes its item in a context of its own, where a bound component refuses to be made.
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Window
import Zavelo.App

// The title row's account control: the round account button with the signed-in account's picture, which it
// keeps loaded from the browse model's artwork store while it shows, and the initial of the name until the
// picture is there or when there is none. Its tooltip is the item's.
AccountToolbarButton {
    id: root

    /// The window's BrowseModel; null without one, and the button shows the initial.
    property QtObject browse: null
    property string label
    property string tooltip

    size: root.theme.macToolbarAvatarSize
    picture: accountPicture.item as Item
    hasPicture: accountPicture.item ? (accountPicture.item as ArtworkImage).hasPicture : false

    Accessible.name: root.label
    ToolTip.visible: root.hovered && root.tooltip.length > 0
    ToolTip.text: root.tooltip
    ToolTip.delay: 600

    Loader {
        id: accountPicture
        active: root.browse !== null && root.visible
        sourceComponent: ArtworkImage {
            objectName: "toolbarAccountPicture"
            store: root.browse.artwork
            item: root.browse.avatarItem
            kinds: ["avatar"]
            pictureWidth: pin.pictureWidth

            PinnedAvatar {
                id: pin
                browse: root.browse
            }
        }
    }
}
