pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home
import Zavelo.Screens.Detail

// The title itself: an episode's series name, the title's logo or name, and its facts line.
Column {
    id: root

    required property DetailPage page
    required property ArtworkStore store

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: DetailHeaderRules.titleGap(root.theme, root.ZaveloEnvironment.textSize)

    Column {
        width: root.width
        spacing: root.theme.cardGap

        ZaveloLabel {
            objectName: "detailSeriesLine"
            width: parent.width
            visible: root.page.title.seriesLine !== ""
            text: root.page.title.seriesLine
            font: FontRole.Headline
            lineLimit: DetailHeaderRules.seriesLines
            color: ColorRole.ContentSecondary
        }

        ItemTitle {
            objectName: "detailTitle"
            width: parent.width
            store: root.store
            item: root.page.title.item
            title: root.page.title.name
            lineLimit: DetailHeaderRules.titleLines
        }
    }

    MetadataLine {
        objectName: "detailFacts"
        width: root.width
        text: root.page.model.factsLine
    }
}
