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
    // The browse model goes with the sign-out, possibly before the button lets go of this picture.
    store: root.browse ? root.browse.artwork : null
    item: root.browse ? root.browse.avatarItem : undefined
    kinds: ["avatar"]
    pictureWidth: pin.pictureWidth

    PinnedAvatar {
        id: pin
        browse: root.browse
    }
}
