pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The episodes of a show's selected season: a pager with one page per season once the show has two seasons or
// more, else the one season's episodes. An episode the model asks to show is centred once its row is there, and
// stays centred while the page around it lays out, until the user moves the page; so is the episode that was at
// the top before the window's fold came or went.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// The episodes stand in the second pane of a window divided by a hinge.
    property bool foldPresent: false
    /// The episode whose row is to be centred.
    property string revealing
    /// The row comes to the top under the bar instead: where it was before the fold came or went.
    property bool revealAtTop: false

    function arm(id: string, atTop: bool) {
        if (id === "")
            return
        root.revealAtTop = atTop
        root.revealing = id
    }

    Component.onCompleted: {
        root.arm(root.page.scrollPlace.takePendingRow(root.foldPresent), true)
        root.arm(root.page.seasons.takeEpisodeRequest(), false)
    }

    Connections {
        target: root.page.model
        function onFocusRequestChanged() { root.arm(root.page.seasons.takeEpisodeRequest(), false) }
    }

    Connections {
        target: root.scroller
        function onMovementStarted() { root.revealing = "" }
    }

    Repeater {
        model: root.page.seasons.showsPager ? 0 : 1

        SeasonPageContentView {
            width: root.width
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.barHeight
            foldPresent: root.foldPresent
            pageState: root.page.seasons.episodesState
            rows: root.page.seasons.episodeRows
            childCount: root.page.seasons.seasonChildCount
            revealing: root.revealing
            revealAtTop: root.revealAtTop
            onReleased: root.revealing = ""
        }
    }

    Repeater {
        model: root.page.seasons.showsPager ? 1 : 0

        SeasonPagerView {
            width: root.width
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.barHeight
            foldPresent: root.foldPresent
            revealing: root.revealing
            revealAtTop: root.revealAtTop
            onReleased: root.revealing = ""
        }
    }
}
