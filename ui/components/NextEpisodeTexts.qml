pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The next-episode card's texts: the caption, the show's title when there is one, and the metadata line.
Column {
    id: root

    property string caption
    property var showTitle
    property string metadata

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    /// The width the texts need unwrapped.
    readonly property real naturalWidth: Math.max(caption.implicitWidth, show.visible ? show.implicitWidth : 0,
                                                  metadata.implicitWidth)

    spacing: root.theme.lineGap

    CardText {
        id: caption
        objectName: "nextEpisodeCaption"
        width: root.width
        text: root.caption
        font: FontRole.Caption
        color: root.theme.contentSecondary
        lineLimit: 0
    }

    CardText {
        id: show
        objectName: "nextEpisodeShow"
        width: root.width
        visible: root.showTitle !== undefined
        text: root.showTitle === undefined ? "" : root.showTitle
        font: FontRole.Headline
        color: root.theme.contentPrimary
        lineLimit: 2
    }

    MetadataLine {
        id: metadata
        objectName: "nextEpisodeMetadata"
        width: root.width
        text: root.metadata
    }
}
