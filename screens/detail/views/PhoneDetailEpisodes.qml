pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Browse
import Zavelo.Screens.Detail

// The episodes of a show's selected season: a pager with one page per season once the show has two seasons or
// more, else the one season's episodes. An episode the model asks to show is centred once its row is there,
// unless the user takes hold of the page first.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// The episode waiting for its row to be centred.
    property string revealing

    function arm(id: string) {
        if (id !== "")
            root.revealing = id
    }

    Component.onCompleted: root.arm(root.page.takeEpisodeRequest())

    Connections {
        target: root.page.model
        function onFocusRequestChanged() { root.arm(root.page.takeEpisodeRequest()) }
    }

    Connections {
        target: root.scroller
        function onMovementStarted() { root.revealing = "" }
    }

    // Kept while the pager shows, without rows: its skeleton rows read their parent's width while they are taken
    // away, which Qt reports as a failed binding.
    SeasonPageContentView {
        width: root.width
        visible: !root.page.showsPager
        page: root.page
        store: root.store
        scroller: root.scroller
        barHeight: root.barHeight
        pageState: root.page.showsPager ? DetailPage.EpisodesState.empty : root.page.episodesState
        rows: root.page.showsPager ? [] : root.page.episodeRows
        childCount: root.page.seasonChildCount
        revealing: root.page.showsPager ? "" : root.revealing
        onRevealed: root.revealing = ""
    }

    Repeater {
        model: root.page.showsPager ? 1 : 0

        SeasonPagerView {
            width: root.width
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.barHeight
            revealing: root.revealing
            onRevealed: root.revealing = ""
        }
    }
}
