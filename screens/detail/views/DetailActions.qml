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
        visible: root.page.unplayableReason !== ""
        spacing: root.theme.lineGap
        Accessible.role: Accessible.StaticText
        Accessible.name: DetailPageTexts.unplayableTitle + ", " + root.page.unplayableReason

        ZaveloLabel {
            width: parent.width
            text: DetailPageTexts.unplayableTitle
            font: FontRole.Title
        }

        ZaveloLabel {
            width: parent.width
            text: root.page.unplayableReason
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
            visible: root.page.hasPrimary
            width: root.accessible ? root.width : Math.max(primary.implicitWidth, root.theme.primaryActionMinWidth)
            title: root.page.primaryTitle
            symbol: ZaveloSymbol.Play
            emphasis: Emphasis.Primary
            holdsAccent: true
            minWidth: root.theme.primaryActionMinWidth
            onActivated: root.page.playPrimary()
        }

        Grid {
            id: secondary
            objectName: "detailSecondary"
            columns: root.accessible ? 1 : 4
            readonly property int iconLayout: root.accessible ? IconButtonLayout.CaptionBeside
                                                              : IconButtonLayout.CaptionBelow

            ZaveloIconButton {
                objectName: "detailFromStart"
                visible: root.page.hasFromStart
                enabled: root.page.canPlayFromStart
                title: DetailPageTexts.fromStart
                symbol: ZaveloSymbol.FromStartCircle
                layout: secondary.iconLayout
                onActivated: root.page.playFromStart()
            }

            ZaveloIconButton {
                objectName: "detailWatched"
                visible: root.page.showsWatchedToggle
                title: root.page.watchedTitle
                symbol: root.page.played ? ZaveloSymbol.Unwatched : ZaveloSymbol.Watched
                layout: secondary.iconLayout
                onActivated: root.page.toggleWatched()
            }

            ZaveloIconButton {
                objectName: "detailGoToShow"
                visible: root.page.showsGoToShow
                title: DetailPageTexts.goToShow
                symbol: ZaveloSymbol.TvShows
                layout: secondary.iconLayout
                onActivated: root.page.goToShow()
            }

            DownloadButton {
                id: download
                objectName: "detailDownload"
                readonly property titleDownloadContent content: DetailPageRules.titleDownload(root.page.downloadState,
                                                                                              root.accessible)
                visible: root.page.showsDownload
                downloadState: root.page.downloadState
                label: download.content.label
                detail: download.content.detail
                waitingCaption: download.content.waitingCaption
                boxedIcon: download.content.boxedIcon
                Accessible.name: root.page.downloadWording.title
                onActivated: root.page.download()
            }
        }
    }
}
