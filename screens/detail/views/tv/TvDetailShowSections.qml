pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// What only a show has on the television title page: its row of seasons (the scroll anchor "seasons"), then the
// episodes of the shown season. The episodes are placed below the seasons by hand rather than by a Column: a Column
// leaves an item of no height where it was, at the seasons' top, and a season's rows are drawn for a frame or more
// before their page has reported its height.
Item {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property bool takesFocus

    /// Focus leaves the sections downwards.
    signal down
    /// The shown season's rows were laid out anew.
    signal episodesHeightChanged

    readonly property Item seasons: seasons
    readonly property TvDetailEpisodes episodes: episodes

    implicitHeight: episodes.height > 0 ? episodes.y + episodes.height : seasons.height

    TvDetailSeasons {
        id: seasons
        objectName: "detailSeasons"
        width: root.width
        page: root.page
        focusState: root.focusState
        store: root.store
        takesFocus: root.takesFocus
        onDown: {
            if (episodes.push.firstRowKey !== "")
                root.focusState.focusOn(episodes.push.firstRowKey);
            else
                root.down();
        }
    }

    TvDetailEpisodes {
        id: episodes
        objectName: "detailEpisodes"
        y: seasons.height + root.ZaveloEnvironment.theme.section
        width: root.width
        page: root.page
        focusState: root.focusState
        store: root.store
        takesFocus: root.takesFocus
        onUp: root.focusState.focusOn(root.focusState.belowSummary(false))
        onDown: root.down()
        onImplicitHeightChanged: root.episodesHeightChanged()
    }
}
