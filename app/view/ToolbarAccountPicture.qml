pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Artwork
import Zavelo.Screens.Browse

// The signed-in account's picture for the title row's account button, kept loaded from the browse model's
// artwork store while the button shows.
ArtworkImage {
    id: root

    required property BrowseModel browse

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
