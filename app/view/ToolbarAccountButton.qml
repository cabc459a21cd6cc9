pragma ComponentBehavior: Bound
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

    /// The window's browse model; null without one, and the button shows the initial.
    property BrowseModel browse: null
    property string label
    property string tooltip

    size: root.theme.macToolbarAvatarSize
    picture: accountPicture.item as Item
    hasPicture: accountPicture.item ? (accountPicture.item as ToolbarAccountPicture).hasPicture : false

    Accessible.name: root.label
    ToolTip.visible: root.hovered && root.tooltip.length > 0
    ToolTip.text: root.tooltip
    ToolTip.delay: 600

    ContentLoader {
        id: accountPicture
        wanted: root.browse !== null && root.visible
        view: Qt.resolvedUrl("ToolbarAccountPicture.qml")
        inputs: ({browse: root.browse})
    }
}
