pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// One episode on the television show page, in the row's tv look, under the focus key "episode-" and its id while
// its page is the shown one. Activating it opens the episode's own page; the Menu key opens its item menu. When
// it appears as the episode focus should land on, it takes focus.
EpisodeRow {
    id: row

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property bool isLive
    required property bool takesFocus
    required property string rowId
    required property var item
    required title
    required metadata
    required summary
    required progress
    required badge

    objectName: "episodeRow-" + row.rowId
    enabled: row.takesFocus
    inset: true
    selectable: true
    placeholderSymbol: ZaveloSymbol.TvShows
    picture: ArtworkImage {
        id: still
        store: row.store
        item: row.item
        kinds: ["primary", "thumb"]
        pictureWidth: 480
    }
    hasPicture: still.hasPicture
    pictureSize: still.pictureSize
    onSelect: row.page.seasons.openEpisode(row.rowId)
    Component.onCompleted: {
        if (row.isLive)
            row.focusState.episodeAppeared(row.rowId);
    }

    ItemContextMenuArea {
        actions: row.page.browse.actions.contextActions
        item: row.item
        place: ItemMenu.Place.episodeList
    }

    // The remote's play button would play the episode; the desktop has none.
    RemoteCommand {
        command: RemoteCommand.PlayAction
        enabled: true
        action: () => row.page.seasons.playEpisode(row.rowId)
    }

    OptionalFocus {
        target: row
        focusId: row.focusState.episodeKey(row.rowId)
        bound: row.isLive
        value: row.focusState.focused
        onMoved: value => row.focusState.moved(value)
    }
}
