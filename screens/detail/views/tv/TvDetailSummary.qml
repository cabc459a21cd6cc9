pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Browse
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The summary block of the television title page, its content at the block's bottom: an episode's series, the
// title's logo or name, its facts and overview; the row of a failed reload; the actions; the message of a failed
// watched change.
Item {
    id: root

    required property DetailPage page
    required property TvDetailFocus focusState
    required property ArtworkStore store
    required property bool hasCast

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.theme.screenVertical
        spacing: root.theme.actionGap

        Column {
            width: parent.width
            spacing: root.theme.lineGap

            ZaveloLabel {
                objectName: "detailSeriesLine"
                width: parent.width
                visible: root.page.title.seriesLine !== ""
                text: root.page.title.seriesLine
                font: FontRole.Headline
                lineLimit: DetailHeaderRules.seriesLines
                color: ColorRole.ContentOnMediaSecondary
            }

            ItemTitle {
                objectName: "detailTitle"
                width: Math.min(parent.width, root.theme.readableWidth)
                store: root.store
                item: root.page.title.item
                title: root.page.title.name
                lineLimit: DetailHeaderRules.titleLines
            }

            MetadataLine {
                objectName: "detailFacts"
                width: parent.width
                text: root.page.model.factsLine
                overMedia: true
            }

            ZaveloLabel {
                objectName: "detailOverview"
                width: Math.min(parent.width, root.theme.readableWidth)
                text: root.page.title.overview
                font: FontRole.Body
                color: ColorRole.ContentOnMediaSecondary
                lineLimit: root.theme.detailOverviewLines === undefined ? 0 : root.theme.detailOverviewLines
            }
        }

        UnreachableRow {
            id: reloadRow
            objectName: "detailReloadFailed"
            visible: root.page.model.reloadFailed
            focusBound: true
            onFocusedIdChanged: root.focusState.moved(reloadRow.focusedId)
            onRetry: root.page.retry()

            Binding {
                reloadRow.focusedId: root.focusState.focused
            }
        }

        TvDetailActions {
            width: parent.width
            page: root.page
            focusState: root.focusState
            hasCast: root.hasCast
        }

        ZaveloLabel {
            objectName: "detailMessage"
            width: parent.width
            visible: root.page.model.message !== ""
            text: root.page.model.message
            font: FontRole.Caption
            color: ColorRole.ContentOnMediaSecondary
        }
    }
}
