pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Library

// A person's round picture, loaded while shown; the name's initials without one. A person without a picture tag
// asks for nothing.
Headshot {
    id: root

    required property ArtworkStore store
    required property string personID
    property var imageTag

    size: root.ZaveloEnvironment.theme.personHeadshotSize
    picture: ArtworkImage {
        id: image
        objectName: "headshotImage"
        store: root.store
        item: LibraryCells.personPicture(root.personID, root.name, root.imageTag)
        kinds: ["primary"]
        pictureWidth: 480
    }
    hasPicture: image.hasPicture
}
