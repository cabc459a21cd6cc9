pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The television title page's actions: the notice of a copy that cannot play, then the row of buttons (the
// primary one, start from the beginning, the watched toggle, "Go to Show"). Left and Right walk the row; Down
// leaves it for the sections below, once they take focus.
Column {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property bool hasCast

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.actionGap

    Column {
        objectName: "detailUnplayable"
        visible: root.page.actions.unplayableReason !== ""
        spacing: root.theme.lineGap
        Accessible.role: Accessible.StaticText
        Accessible.name: DetailPageTexts.unplayableTitle + ", " + root.page.actions.unplayableReason

        ZaveloLabel {
            text: DetailPageTexts.unplayableTitle
            font: FontRole.Title
            color: ColorRole.ContentOnMedia
        }

        ZaveloLabel {
            objectName: "detailUnplayableReason"
            text: root.page.actions.unplayableReason
            font: FontRole.Caption
            color: ColorRole.ContentOnMediaSecondary
        }
    }

    Row {
        objectName: "detailActionRow"
        spacing: root.theme.actionGap
        Keys.onUpPressed: event => {
            event.accepted = root.page.model.reloadFailed;
            if (event.accepted)
                root.focusState.focusOn(root.focusState.retryKey);
        }
        Keys.onDownPressed: event => {
            event.accepted = root.focusState.sectionsTakeFocus && root.focusState.belowSummary(root.hasCast) !== "";
            if (event.accepted)
                root.focusState.focusOn(root.focusState.belowSummary(root.hasCast));
        }

        TvDetailPrimaryButton {
            id: primary
            visible: root.page.actions.hasPrimary || root.focusState.primaryLoading
            title: root.page.actions.hasPrimary ? root.page.actions.primaryTitle : DetailPageTexts.play
            loading: !root.page.actions.hasPrimary
            focusState: root.focusState
            KeyNavigation.right: fromStart
            onActivated: root.page.actions.playPrimary()
        }

        ActionButton {
            id: fromStart
            objectName: "detailFromStart"
            visible: root.page.actions.hasFromStart
            enabled: root.page.actions.canPlayFromStart
            title: root.page.actions.fromStartTitle
            emphasis: Emphasis.Secondary
            KeyNavigation.left: primary.button
            KeyNavigation.right: watched
            onActivated: root.page.actions.playFromStart()
        }

        ActionButton {
            id: watched
            objectName: "detailWatched"
            visible: root.page.actions.showsWatchedToggle
            title: root.page.actions.watchedTitle
            emphasis: Emphasis.Secondary
            KeyNavigation.left: fromStart
            KeyNavigation.right: goToShow
            onActivated: root.page.actions.toggleWatched()
        }

        ActionButton {
            id: goToShow
            objectName: "detailGoToShow"
            visible: root.page.actions.showsGoToShow
            title: DetailPageTexts.goToShow
            emphasis: Emphasis.Secondary
            KeyNavigation.left: watched
            onActivated: root.page.actions.goToShow()
        }
    }
}
