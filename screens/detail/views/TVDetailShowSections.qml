pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// What only a show has on the television title page: its row of seasons (the scroll anchor "seasons"), then the
// episodes of the shown season.
Column {
    id: root

    required property DetailPage page
    required property TVDetailFocus focusState
    required property ArtworkStore store
    required property bool takesFocus

    /// Focus leaves the sections downwards.
    signal down
    /// The shown season's rows were laid out anew.
    signal episodesHeightChanged

    readonly property Item seasons: seasons
    readonly property TVDetailEpisodes episodes: episodes

    spacing: root.ZaveloEnvironment.theme.section

    TVDetailSeasons {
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

    TVDetailEpisodes {
        id: episodes
        objectName: "detailEpisodes"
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
