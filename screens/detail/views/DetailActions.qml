pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Detail

// The notice of a title that cannot play, then the play button beside the secondary buttons, or above them
// when the row does not fit (or the text is at an accessibility size).
Column {
    id: root

    required property DetailPage page

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property bool accessible: root.ZaveloEnvironment.accessibilityTextSize
    readonly property bool inRow: DetailPageRules.inRow(primary.implicitWidth + root.theme.actionGap
                                                        + secondary.implicitWidth, root.width, root.accessible)

    spacing: root.theme.actionGap

    Column {
        objectName: "detailUnplayable"
        width: root.width
        visible: root.page.actions.unplayableReason !== ""
        spacing: root.theme.lineGap
        Accessible.role: Accessible.StaticText
        Accessible.name: DetailPageTexts.unplayableTitle + ", " + root.page.actions.unplayableReason

        ZaveloLabel {
            width: parent.width
            text: DetailPageTexts.unplayableTitle
            font: FontRole.Title
        }

        ZaveloLabel {
            width: parent.width
            text: root.page.actions.unplayableReason
            font: FontRole.Caption
            color: ColorRole.ContentSecondary
        }
    }

    Grid {
        objectName: "detailActionRow"
        columns: root.inRow ? 2 : 1
        spacing: root.theme.actionGap

        ZaveloButton {
            id: primary
            objectName: "detailPrimary"
            visible: root.page.actions.hasPrimary
            width: root.accessible ? root.width : Math.max(primary.implicitWidth, root.theme.primaryActionMinWidth)
            title: root.page.actions.primaryTitle
            symbol: ZaveloSymbol.Play
            emphasis: Emphasis.Primary
            holdsAccent: true
            minWidth: root.theme.primaryActionMinWidth
            onActivated: root.page.actions.playPrimary()
        }

        Grid {
            id: secondary
            objectName: "detailSecondary"
            columns: root.accessible ? 1 : 4
            readonly property int iconLayout: root.accessible ? IconButtonLayout.CaptionBeside
                                                              : IconButtonLayout.CaptionBelow

            ZaveloIconButton {
                objectName: "detailFromStart"
                visible: root.page.actions.hasFromStart
                enabled: root.page.actions.canPlayFromStart
                title: DetailPageTexts.fromStart
                symbol: ZaveloSymbol.FromStartCircle
                layout: secondary.iconLayout
                onActivated: root.page.actions.playFromStart()
            }

            ZaveloIconButton {
                objectName: "detailWatched"
                visible: root.page.actions.showsWatchedToggle
                title: root.page.actions.watchedTitle
                symbol: root.page.actions.played ? ZaveloSymbol.Unwatched : ZaveloSymbol.Watched
                layout: secondary.iconLayout
                onActivated: root.page.actions.toggleWatched()
            }

            ZaveloIconButton {
                objectName: "detailGoToShow"
                visible: root.page.actions.showsGoToShow
                title: DetailPageTexts.goToShow
                symbol: ZaveloSymbol.TvShows
                layout: secondary.iconLayout
                onActivated: root.page.actions.goToShow()
            }

            DownloadButton {
                id: download
                objectName: "detailDownload"
                readonly property titleDownloadContent content: DetailPageRules.titleDownload(
                                                                    root.page.download.downloadState, root.accessible)
                visible: root.page.download.showsDownload
                downloadState: root.page.download.downloadState
                label: download.content.label
                detail: download.content.detail
                waitingCaption: download.content.waitingCaption
                boxedIcon: download.content.boxedIcon
                Accessible.name: root.page.download.downloadWording.title
                onActivated: root.page.download.request()
            }
        }
    }
}
