pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// One season's page of episode rows on the television show page. A page going out can neither take focus nor be
// activated, and a screen reader does not see it. Up from the first row goes to the seasons, Down from the last
// to the cast.
Item {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property TvEpisodePush push
    required property CountedListModel episodes
    required property bool isLive
    required property bool takesFocus

    signal up
    signal down

    readonly property real measuredHeight: list.contentHeight

    function rowItem(index: int): Item {
        return index < 0 ? null : list.itemAtIndex(index);
    }

    function step(episodeID: string, step: int) {
        const key = root.push.rowBeside(episodeID, step);
        if (key !== "")
            root.focusState.focusOn(key);
        else if (step < 0)
            root.up();
        else
            root.down();
    }

    implicitHeight: root.measuredHeight
    enabled: root.isLive
    Accessible.ignored: !root.isLive

    ListView {
        id: list
        objectName: "episodeRows"
        width: root.width
        height: list.contentHeight
        interactive: false
        keyNavigationEnabled: false
        spacing: root.ZaveloEnvironment.theme.itemGap
        model: root.episodes

        delegate: TvDetailEpisodeRow {
            id: row
            width: list.width
            page: root.page
            focusState: root.focusState
            store: root.store
            isLive: root.isLive
            takesFocus: root.takesFocus
            Keys.onUpPressed: root.step(row.rowId, -1)
            Keys.onDownPressed: root.step(row.rowId, 1)
        }
    }
}
