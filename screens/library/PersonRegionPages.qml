pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Library

// A person's titles around a horizontal hinge: the headshot and name, the "Try Again" row above titles that may
// be incomplete, and the posters in a region scroll that pages them, whole rows to each region, only the pages
// near the screen made. While the rows are measured, or where a region cannot take a row, the page's own grid
// stands in.
RegionScroll {
    id: root

    required property PersonPageView page

    readonly property zaveloTheme theme: root.page.theme
    readonly property PersonModel person: root.page.model
    readonly property int columns: root.ZaveloEnvironment.layout.posterColumns(
                                       root.theme, root.ZaveloEnvironment.accessibilityTextSize)
    readonly property real gap: root.theme.itemGap
    readonly property real cardWidth: Math.max(10, (cells.width - (root.columns - 1) * root.gap) / root.columns)

    objectName: "personRegionPages"

    Column {
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        spacing: root.theme.section
        bottomPadding: root.theme.section

        LeadingRegion {
            width: parent.width

            PersonHeader {
                width: parent.width
                store: root.page.browse.artwork
                model: root.person
            }
        }

        LeadingRegion {
            width: parent.width
            visible: root.person.incomplete

            UnreachableRow {
                objectName: "incompleteRow"
                onRetry: root.person.tryAgain()
            }
        }
    }

    RegionGrid {
        id: cells
        objectName: "personRegionGrid"
        x: root.theme.screenHorizontal
        width: parent.width - 2 * root.theme.screenHorizontal
        count: root.person.itemList.count
        columns: root.columns
        spacing: root.gap

        probe: Component {
            PosterCard {
                width: root.cardWidth
                fillsWidth: true
            }
        }

        // Each cell reads its title again whenever the list changes.
        cell: Component {
            ItemCell {
                id: title
                required property int index
                readonly property var row: root.person.itemList.revision, root.person.itemList.rowAt(title.index)
                objectName: "regionPersonTitle"
                width: root.cardWidth
                item: title.row.item
                browse: root.page.browse
                actions: root.page.browse.actions.contextActions
            }
        }

        PersonTitles {
            width: parent.width + root.gap
            height: root.height
            page: root.page
            loading: false
            header: null
            footer: null
            // Hidden while paged, it makes no cells.
            model: cells.paged ? null : root.person.itemList
        }
    }

    // The page's bottom space; paged, the last page ends the scroll.
    Item {
        width: parent.width
        height: root.paged ? 0 : root.page.bottomInset
    }
}
