pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A person's titles as a poster grid, or two rows of placeholder posters while they load. It is the page's
// scroller, with the page's heading as its header and, below the titles, the page's bottom space as its footer.
// Qt 6.4's views make their header and footer in a context of their own, where a bound component refuses to be
// made, so both come from files of their own. Each cell keeps the gap on its trailing side, so give the view one
// gap more than the columns' width. A view shows placeholders or titles for its whole life.
GridView {
    id: root

    required property PersonPageView page
    required property bool loading

    readonly property BrowseModel browse: root.page.browse
    readonly property PersonModel person: root.page.model
    readonly property ItemContextActions actions: root.page.browse.actions.contextActions

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    // Across a side-by-side fold each region takes its own columns, and no poster straddles the hinge.
    readonly property var folded: LayoutBindings.foldedPosterColumns(root.ZaveloEnvironment.layout, root.theme,
                                                                      root.ZaveloEnvironment.accessibilityTextSize)
    readonly property int columns: LibraryCells.personColumns(root.ZaveloEnvironment.layout, root.theme,
                                                              root.ZaveloEnvironment.accessibilityTextSize)
    readonly property real cardWidth: root.folded ? root.folded.width
                                                  : Math.max(10, root.width / root.columns - root.theme.itemGap)

    objectName: root.loading ? "personPlaceholders" : "personTitles"
    cellWidth: root.width / root.columns
    cellHeight: probe.implicitHeight + root.theme.itemGap
    boundsBehavior: Flickable.StopAtBounds
    keyNavigationEnabled: false
    // Placeholders do not scroll.
    interactive: !root.loading
    model: root.loading ? LibraryCells.personPlaceholders(root.columns) : root.person.itemList
    delegate: root.loading ? placeholderCell : titleCell
    header: Qt.createComponent("PersonTitlesHeading.qml", Component.PreferSynchronous, root)
    footer: root.loading ? null : Qt.createComponent("PageFooter.qml", Component.PreferSynchronous, root)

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
            id: placeholder
            required property int index
            objectName: "personPlaceholder"
            width: root.cardWidth
            transform: Translate {
                x: root.folded ? root.folded.cellShift(placeholder.index, root.cellWidth, root.theme.itemGap) : 0
            }
        }
    }

    Component {
        id: titleCell

        ItemCell {
            id: title
            required property int index
            objectName: "personTitle"
            width: root.cardWidth
            transform: Translate {
                x: root.folded ? root.folded.cellShift(title.index, root.cellWidth, root.theme.itemGap) : 0
            }
            browse: root.browse
            actions: root.actions
            onActiveFocusChanged: if (activeFocus) root.currentIndex = title.index
        }
    }

    ScrollEdge {
        flickable: root
    }
}
