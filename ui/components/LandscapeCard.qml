pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// A title in landscape form: its 16:9 picture with an optional progress bar, and a title and metadata line cut
// at the picture's width. The screen wraps it in its own control; the card draws that control's state.
Item {
    id: root

    property string title
    property string metadata
    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    /// The watched fraction, or undefined for no bar.
    property var progress

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property real textWidth: root.ZaveloEnvironment.layout.landscapeCardWidth(root.theme)

    implicitWidth: Math.max(artwork.implicitWidth, root.textWidth)
    implicitHeight: texts.y + texts.implicitHeight
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        ChromeShadow {
            width: artwork.width
            height: artwork.height
            shadow: root.chrome.shadow
            radius: root.theme.artworkRadius
        }

        ArtworkView {
            id: artwork
            objectName: "landscapeArtwork"
            width: implicitWidth
            shape: ArtworkShape.Landscape
            title: root.title
            picture: root.picture
            hasPicture: root.hasPicture
            pictureSize: root.pictureSize

            ProgressBar {
                objectName: "landscapeProgress"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: root.progress !== undefined
                inset: true
                fraction: root.progress === undefined ? 0 : root.progress
            }
        }

        Column {
            id: texts
            y: artwork.height + root.theme.cardGap
            width: root.textWidth
            spacing: root.theme.lineGap

            CardText {
                objectName: "landscapeTitle"
                width: parent.width
                text: root.title
                font: FontRole.Headline
                color: root.chrome.title
            }

            CardText {
                objectName: "landscapeMetadata"
                width: parent.width
                text: root.metadata
                font: FontRole.Metadata
                color: root.chrome.metadata
            }
        }
    }
}
