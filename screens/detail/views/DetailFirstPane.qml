pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The region before the hinge of a divided window: the masthead (beside a vertical hinge with room kept for the
// overview's lines, above a horizontal one without), the unreachable row while a reload failed, and the action
// buttons. It scrolls on its own under the window's title row; the episodes' place is the second pane's.
Flickable {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property real barHeight
    required property foldPane pane

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool titleBehindBar: DetailPageRules.behindBar(masthead.height - root.contentY, root.barHeight)

    objectName: "detailFirstPane"
    contentWidth: root.width
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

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
            reservesOverview: DetailHeaderRules.reservesOverview(root.pane)

            DetailTitleBlock {
                width: parent.width
                page: root.page
                store: root.store
            }
        }

        Column {
            objectName: "detailFirstPaneBody"
            x: root.theme.screenHorizontal
            width: DetailHeaderRules.readableWidth(root.theme, root.ZaveloEnvironment.layout,
                                                   content.width - 2 * root.theme.screenHorizontal)
            spacing: root.theme.contentGap

            UnreachableRow {
                objectName: "detailReloadFailed"
                width: parent.width
                visible: root.page.model.reloadFailed
                onRetry: root.page.retry()
            }

            DetailActions {
                width: parent.width
                page: root.page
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
