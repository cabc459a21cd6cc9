pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The loaded title as one page that scrolls under the window's title row: the masthead, then the summary, the
// show's seasons and episodes, and the cast. A control that Tab reaches is scrolled into view.
Flickable {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property real barHeight

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool titleBehindBar: DetailPageRules.behindBar(masthead.height - root.contentY, root.barHeight)

    objectName: "detailScroll"
    contentWidth: root.width
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}
    onContentYChanged: root.page.scrollPlace.scrolled(root.barHeight + root.contentY, root.contentY,
                                                      root.contentHeight - root.height, false)

    Column {
        id: content
        width: root.width
        spacing: root.theme.contentGap
        bottomPadding: root.theme.section

        DetailHeader {
            id: masthead
            objectName: "detailHeader"
            width: content.width
            store: root.store
            item: root.page.title.item
            barHeight: root.barHeight
            showsPicture: root.page.title.hasBackdrop

            DetailTitleBlock {
                width: parent.width
                page: root.page
                store: root.store
            }
        }

        Column {
            objectName: "detailBody"
            x: root.theme.screenHorizontal
            width: content.width - 2 * root.theme.screenHorizontal
            spacing: root.theme.section

            DetailSummary {
                width: DetailHeaderRules.readableWidth(root.theme, root.ZaveloEnvironment.layout, parent.width)
                page: root.page
            }

            Repeater {
                model: root.page.title.isShow ? 1 : 0

                DetailShowSections {
                    width: parent.width
                    page: root.page
                    store: root.store
                    scroller: root
                    barHeight: root.barHeight
                }
            }

            CastShelf {
                width: parent.width
                store: root.store
                people: root.page.cast.cards
                onOpen: index => root.page.cast.openPerson(index)
            }
        }
    }

    FocusFollower {
        container: content
        onFocusedWithin: (child, frame) => root.contentY = DetailPageRules.revealOffset(root.contentY, root.height,
                                                                                      root.contentHeight, frame.y,
                                                                                      frame.height, root.barHeight)
    }

    ScrollEdge {
        flickable: root
    }
}
