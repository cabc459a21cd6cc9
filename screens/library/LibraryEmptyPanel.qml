pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// An empty grid: "Nothing here.", and under the unwatched filter a way back to everything.
PagePanel {
    id: root

    required property LibraryGridModel grid

    ZaveloLabel {
        objectName: "emptyText"
        width: parent.width
        text: LibraryPageTexts.nothingHere
        font: FontRole.Title
    }

    ActionButton {
        objectName: "showAllButton"
        visible: LibraryCells.offersShowAll(root.grid.offersFilter, root.grid.filter)
        title: LibraryPageTexts.showAll
        emphasis: Emphasis.Secondary
        fillsWidth: true
        onActivated: root.grid.pickFilter(0)
    }
}
