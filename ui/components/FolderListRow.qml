pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The compact row of one library entry: a small 16:9 thumbnail with an optional corner badge and progress bar,
// a one-line title and a one-line metadata text. It takes no clicks of its own: the library page wraps it in its
// control, whose focus, press and injected selection reach it through the environment. Focused on the television
// family its thumbnail grows from its leading edge into the room kept for it and the row is lit by the panel
// colour; selected, by the surface colour. A badge leaves the placeholder tile bare of its symbol.
//
//     Activated {
//         contentItem: FolderListRow { title: item.name; metadata: caption; placeholderSymbol: ZaveloSymbol.Folder }
//     }
Item {
    id: root

    property string title
    property string metadata
    /// An item that draws the thumbnail filling its bounds, and whether it has a picture yet.
    property Item picture: null
    property bool hasPicture: false
    /// The watched fraction, or undefined for no progress bar.
    property var progress
    /// A badgeContent, or undefined for none.
    property var badge
    /// A ZaveloSymbol for the placeholder tile, or undefined for none.
    property var placeholderSymbol

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property real thumbnailHeight: root.theme.folderRowThumbnailWidth * 9 / 16

    implicitWidth: root.theme.folderRowThumbnailWidth + FolderRowRules.spacing(root.theme) + texts.implicitWidth
                   + root.theme.rowInsets.leading + root.theme.rowInsets.trailing
    implicitHeight: Math.max(root.thumbnailHeight, texts.implicitHeight) + root.theme.rowInsets.top
                    + root.theme.rowInsets.bottom

    InteractionReader {
        id: reader
        target: root.parent
        anchors.fill: parent

        ChromeShadow {
            anchors.fill: background
            shadow: root.chrome.shadow
            radius: root.theme.artworkRadius
        }

        Rectangle {
            id: background
            objectName: "folderRowBackground"
            anchors.fill: parent
            radius: root.theme.artworkRadius
            color: FolderRowRules.background(root.theme, reader.state)

            Behavior on color { ChromeAnimation { theme: root.theme } }
        }

        Item {
            objectName: "folderRowThumbnail"
            x: root.theme.rowInsets.leading
            anchors.verticalCenter: parent.verticalCenter
            width: root.theme.folderRowThumbnailWidth
            height: root.thumbnailHeight
            transformOrigin: Item.Left
            scale: root.chrome.scale

            Behavior on scale { ChromeAnimation { theme: root.theme } }

            ArtworkView {
                anchors.fill: parent
                shape: ArtworkShape.RowThumbnail
                picture: root.picture
                hasPicture: root.hasPicture
                placeholderSymbol: FolderRowRules.tileSymbol(root.badge, root.placeholderSymbol)
            }

            CountBadge {
                objectName: "folderRowBadge"
                visible: root.badge !== undefined
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: root.theme.lineGap
                content: root.badge ?? BadgeRules.watched()
            }

            ProgressBar {
                objectName: "folderRowProgress"
                visible: root.progress !== undefined
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                fraction: root.progress ?? 0
                inset: true
            }
        }

        Column {
            id: texts
            objectName: "folderRowTexts"
            x: root.theme.rowInsets.leading + root.theme.folderRowThumbnailWidth + FolderRowRules.spacing(root.theme)
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - texts.x - root.theme.rowInsets.trailing
            spacing: root.theme.lineGap

            Text {
                objectName: "folderRowTitle"
                width: texts.width
                text: root.title
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Headline, root.ZaveloEnvironment.textSize)
                color: root.chrome.title
            }

            Text {
                objectName: "folderRowMetadata"
                visible: root.metadata !== ""
                width: texts.width
                text: root.metadata
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: root.theme.font(FontRole.Metadata, root.ZaveloEnvironment.textSize)
                color: root.chrome.metadata
            }
        }
    }
}
