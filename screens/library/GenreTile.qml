pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse

// One genre of a library as a category card, one control that opens the genre's grid.
Activated {
    id: root

    required property string name
    required property var mosaic
    required property ArtworkStore store

    cornerRadius: root.theme.artworkRadius
    Accessible.name: root.name

    contentItem: CategoryCard {
        title: root.name
    }
}
