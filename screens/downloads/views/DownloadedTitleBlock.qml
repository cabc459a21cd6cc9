pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Home
import Zavelo.Screens.Downloads

// A downloaded title's name, or its logo when one is on the device, with an episode's series above it and the
// title's facts below.
Column {
    id: root

    required property DownloadedTitle title
    required property ArtworkStore store

    spacing: DetailHeaderRules.titleGap(root.ZaveloEnvironment.theme, root.ZaveloEnvironment.textSize)

    Column {
        width: root.width
        spacing: root.ZaveloEnvironment.theme.cardGap

        ZaveloLabel {
            objectName: "downloadedSeries"
            width: parent.width
            visible: root.title.seriesName !== ""
            text: root.title.seriesName
            font: FontRole.Headline
            lineLimit: DetailHeaderRules.seriesLines
            color: ColorRole.ContentSecondary
        }

        ItemTitle {
            objectName: "downloadedName"
            width: parent.width
            store: root.store
            item: root.title.hasRecord ? root.title.item : ({})
            title: root.title.name
            lineLimit: DetailHeaderRules.titleLines
        }
    }

    MetadataLine {
        objectName: "downloadedFacts"
        width: root.width
        visible: root.title.factsLine !== ""
        text: root.title.factsLine
    }
}
