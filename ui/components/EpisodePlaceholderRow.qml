pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The skeleton of an episode row while a page of episodes loads: a bare thumbnail tile, and bars where the
// title, metadata and summary lines go, in the same geometry. Hidden from screen readers.
Item {
    id: root

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property zaveloLayout layout: root.ZaveloEnvironment.layout
    readonly property real thumbnailWidth: root.layout.rowThumbnailWidth(root.theme)
    readonly property real thumbnailHeight: root.thumbnailWidth / root.theme.backdropAspect
    readonly property real spacing: root.layout.rowThumbnailGap(root.theme) + root.thumbnailWidth * (root.theme.focusedCardScale - 1)
    readonly property real textHeight: Math.max(root.thumbnailHeight, texts.implicitHeight)

    implicitHeight: root.textHeight
    Accessible.ignored: true

    ArtworkView {
        objectName: "placeholderTile"
        width: root.thumbnailWidth
        shape: ArtworkShape.Thumbnail
        tileWidth: root.thumbnailWidth
    }

    Column {
        id: texts
        x: root.thumbnailWidth + root.spacing
        y: (root.textHeight - implicitHeight) / 2
        width: root.width - x
        spacing: root.theme.rowSummaryGap

        // Widths come from ids, not parents: a row that goes away takes its lines out of their columns first,
        // and a line reading its parent then would read nothing.
        Column {
            width: texts.width
            spacing: root.theme.lineGap

            PlaceholderLine {
                width: texts.width
                font: FontRole.Headline
                share: root.theme.placeholderTitleShare
            }

            PlaceholderLine {
                width: texts.width
                font: FontRole.RowMetadata
                share: root.theme.placeholderMetadataShare
            }
        }

        Column {
            objectName: "placeholderSummary"
            width: texts.width

            Repeater {
                model: root.theme.rowSummaryLines

                PlaceholderLine {
                    id: summaryLine
                    required property int index
                    width: texts.width
                    font: FontRole.RowSummary
                    share: summaryLine.index === root.theme.rowSummaryLines - 1 ? root.theme.placeholderMetadataShare
                                                                               : 1
                }
            }
        }
    }
}
