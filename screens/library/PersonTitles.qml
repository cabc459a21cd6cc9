pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A person's titles as a poster grid, or two rows of placeholder posters while they load. It is the page's
// scroller, with the page's heading as its header. Each cell keeps the gap on its trailing side, so give the view
// one gap more than the columns' width. A view shows placeholders or titles for its whole life.
GridView {
    id: root

    required property BrowseModel browse
    required property PersonModel person
    required property ItemContextActions actions
    required property bool loading

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property int columns: root.ZaveloEnvironment.layout.posterColumns(
                                       root.theme, root.ZaveloEnvironment.accessibilityTextSize)
    readonly property real cardWidth: Math.max(10, root.width / root.columns - root.theme.itemGap)

    objectName: root.loading ? "personPlaceholders" : "personTitles"
    cellWidth: root.width / root.columns
    cellHeight: probe.implicitHeight + root.theme.itemGap
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    model: root.loading ? LibraryCells.personPlaceholders(root.columns) : root.person.itemList
    delegate: root.loading ? placeholderCell : titleCell

    ScrollBar.vertical: ScrollBar {
        objectName: "personScrollBar"
    }

    PosterCard {
        id: probe
        visible: false
        width: root.cardWidth
        fillsWidth: true
    }

    Component {
        id: placeholderCell

        PlaceholderPoster {
            objectName: "personPlaceholder"
            width: root.cardWidth
        }
    }

    Component {
        id: titleCell

        ItemCell {
            id: title
            required property int index
            objectName: "personTitle"
            width: root.cardWidth
            browse: root.browse
            actions: root.actions
            onActiveFocusChanged: if (activeFocus) root.currentIndex = title.index
        }
    }
}
