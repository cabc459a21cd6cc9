pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.impl
import Zavelo.Ui

// An episode row's text column: the title, the metadata with the downloaded mark, and the summary when there
// is one.
Column {
    id: root

    property string title
    property string metadata
    property string summary
    property bool downloaded: false
    property int titleLines: 1
    /// 0 for no limit.
    property int metadataLines: 0
    property cardChrome chrome

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property font metadataFont: root.theme.font(FontRole.RowMetadata, root.ZaveloEnvironment.textSize)

    spacing: root.theme.rowSummaryGap

    Column {
        width: root.width
        spacing: root.theme.lineGap

        CardText {
            objectName: "rowTitle"
            width: parent.width
            text: root.title
            font: FontRole.Headline
            color: root.chrome.title
            lineLimit: root.titleLines
        }

        Row {
            width: parent.width
            spacing: root.theme.lineGap
            visible: root.metadata !== "" || root.downloaded

            CardText {
                id: metadataText
                objectName: "rowMetadata"
                width: Math.min(implicitWidth, parent.width - (mark.visible ? mark.width + parent.spacing : 0))
                visible: root.metadata !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: root.metadata
                font: FontRole.RowMetadata
                color: root.chrome.metadata
                lineLimit: root.metadataLines
            }

            IconImage {
                id: mark
                objectName: "rowDownloaded"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.downloaded
                width: root.metadataFont.pixelSize
                height: width
                sourceSize: Qt.size(width, height)
                source: ZaveloSymbols.source("arrow.down.circle.fill")
                color: root.chrome.metadata
                Accessible.role: Accessible.Graphic
                Accessible.name: "Downloaded"
            }
        }
    }

    CardText {
        objectName: "rowSummary"
        width: root.width
        visible: root.summary !== ""
        text: root.summary
        font: FontRole.RowSummary
        color: root.theme.contentBody
        lineLimit: root.theme.rowSummaryLines
    }
}
