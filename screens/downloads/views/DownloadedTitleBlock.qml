pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Downloads

// A downloaded title's name, with an episode's series above it and the title's facts below.
Column {
    id: root

    required property DownloadedTitle title

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    spacing: root.theme.titleMetadataGap

    ZaveloLabel {
        objectName: "downloadedSeries"
        width: root.width
        visible: root.title.seriesName !== ""
        text: root.title.seriesName
        font: FontRole.Headline
        color: ColorRole.ContentSecondary
    }

    ZaveloLabel {
        objectName: "downloadedName"
        width: root.width
        text: root.title.name
        font: FontRole.Display
        lineLimit: 3
        Accessible.role: Accessible.Heading
    }

    ZaveloLabel {
        objectName: "downloadedFacts"
        width: root.width
        visible: text !== ""
        text: root.title.factsLine
        font: FontRole.Metadata
        color: ColorRole.ContentSecondary
    }
}
