pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The region after the hinge of a divided window: the overview, a show's seasons and episodes, and the cast, in a
// scroll of their own that keeps the page's place among the episodes while the fold comes and goes. Beside a
// vertical hinge it scrolls under the window's title row; below a horizontal one it starts at its own top.
Flickable {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property real barHeight
    required property foldPane pane

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real paneTop: DetailPageRules.secondPaneTop(root.barHeight, root.pane.touchesTop)

    objectName: "detailSecondPane"
    contentWidth: root.width
    contentHeight: body.implicitHeight + body.y + root.theme.section
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}
    onContentYChanged: root.page.scrollPlace.scrolled(root.paneTop + root.contentY, root.contentY,
                                                      root.contentHeight - root.height, true)

    DetailSecondPaneBody {
        id: body
        x: root.theme.screenHorizontal
        y: DetailPageRules.secondPaneTopPadding(root.theme, root.pane.touchesTop)
        width: root.width - 2 * root.theme.screenHorizontal
        page: root.page
        store: root.store
        scroller: root
        pane: root.pane
        topSpace: root.paneTop
    }

    FocusFollower {
        container: body
        onFocusedWithin: (child, frame) => root.contentY = DetailPageRules.revealOffset(root.contentY, root.height,
                                                                                      root.contentHeight,
                                                                                      body.y + frame.y, frame.height,
                                                                                      root.paneTop)
    }
}
