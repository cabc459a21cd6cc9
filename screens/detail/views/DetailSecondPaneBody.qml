pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// What the second pane of a divided window holds: room for the title row when the pane reaches the window's top,
// the overview, a show's seasons and episodes at the pane's width, and the cast.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property foldPane pane
    /// Where the pane's content starts under the title row.
    required property real topSpace

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.section

    Item {
        width: root.width
        height: root.topSpace
        visible: root.pane.touchesTop
    }

    ZaveloLabel {
        objectName: "detailOverview"
        width: DetailHeaderRules.readableWidth(root.theme, root.ZaveloEnvironment.layout, root.width)
        visible: root.page.title.overview !== ""
        text: root.page.title.overview
        font: FontRole.Body
        color: ColorRole.ContentSecondary
        lineLimit: root.theme.detailOverviewLines === undefined ? 0 : root.theme.detailOverviewLines
    }

    Repeater {
        model: root.page.title.isShow ? 1 : 0

        DetailShowSections {
            width: root.width
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.topSpace
            foldPresent: true
        }
    }

    CastShelf {
        width: root.width
        store: root.store
        people: root.page.cast.cards
        onOpen: index => root.page.cast.openPerson(index)
    }
}
