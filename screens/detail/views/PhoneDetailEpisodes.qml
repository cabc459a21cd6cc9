pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The episodes of a show's selected season: a pager with one page per season once the show has two seasons or
// more, else the one season's episodes. An episode the model asks to show is centred once its row is there, and
// stays centred while the page around it lays out, until the user moves the page.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store
    required property Flickable scroller
    required property real barHeight
    /// The episode whose row is to be centred.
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

    Repeater {
        model: root.page.showsPager ? 0 : 1

        SeasonPageContentView {
            width: root.width
            page: root.page
            store: root.store
            scroller: root.scroller
            barHeight: root.barHeight
            pageState: root.page.episodesState
            rows: root.page.episodeRows
            childCount: root.page.seasonChildCount
            revealing: root.revealing
            onReleased: root.revealing = ""
        }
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
            onReleased: root.revealing = ""
        }
    }
}
