pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One season's page in the season pager. Only the page the pager rests on, and not while it moves, takes input
// and is seen by assistive technology; the pager learns the page's height from here.
Item {
    id: root

    required property string seasonId
    required property int pageState
    required property CountedListModel rows
    required property var childCount

    required property SeasonPager seasonPager
    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    required property real inset
    required property string revealing
    property bool revealAtTop: false
    property bool foldPresent: false

    signal released

    readonly property bool exposed: root.seasonId === root.page.seasons.selectedSeasonID && !root.seasonPager.busy

    objectName: "seasonPage-" + root.seasonId
    enabled: root.exposed
    Accessible.ignored: !root.exposed

    function firstControl(): Item {
        return content.firstControl()
    }

    SeasonPageContentView {
        id: content
        x: root.inset
        y: root.seasonPager.busy ? root.seasonPager.topInset(root.seasonId) : 0
        width: root.width - 2 * root.inset
        page: root.page
        store: root.store
        scroller: root.scroller
        barHeight: root.barHeight
        foldPresent: root.foldPresent
        pageState: root.pageState
        rows: root.rows
        childCount: root.childCount
        revealing: root.exposed ? root.revealing : ""
        revealAtTop: root.revealAtTop
        onReleased: root.released()
        onImplicitHeightChanged: root.seasonPager.measured(root.seasonId, content.implicitHeight)
        Component.onCompleted: root.seasonPager.measured(root.seasonId, content.implicitHeight)
    }
}
