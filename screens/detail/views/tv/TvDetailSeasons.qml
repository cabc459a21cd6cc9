pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Detail

// The television show page's row of season posters in display order, specials last, reaching into the leading
// margin by the posters' frame. Left and Right walk the posters; Up goes back to the primary button, Down to the
// episodes below.
Item {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property bool takesFocus

    signal down

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property real hang: root.theme.seasonGutter + root.theme.seasonMat

    function step(seasonID: string, step: int) {
        const key = root.focusState.seasonBeside(seasonID, step);
        if (key !== "")
            root.focusState.focusOn(key);
    }

    implicitHeight: root.theme.screenVertical + row.height + root.theme.heading

    ListView {
        id: row
        objectName: "detailSeasonRow"
        x: -root.hang
        y: root.theme.screenVertical
        width: root.width + root.hang
        height: row.contentItem.childrenRect.height
        orientation: ListView.Horizontal
        spacing: root.theme.actionGap
        boundsBehavior: Flickable.StopAtBounds
        keyNavigationEnabled: false
        model: root.page.seasons.seasonCards

        delegate: TvDetailSeasonPoster {
            id: poster

            store: root.store
            focusState: root.focusState
            takesFocus: root.takesFocus
            onPicked: root.page.seasons.selectSeason(poster.cardId)
            Keys.onLeftPressed: root.step(poster.cardId, -1)
            Keys.onRightPressed: root.step(poster.cardId, 1)
            Keys.onUpPressed: root.focusState.focusOn(root.focusState.primaryKey)
            Keys.onDownPressed: root.down()
        }
    }

    FocusFollower {
        container: row.contentItem
        onFocusedWithin: card => row.positionViewAtIndex(row.indexAt(card.x + 1, card.y + 1), ListView.Contain)
    }
}
