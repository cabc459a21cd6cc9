pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// One season of a show: its poster inside a selection ring, the watched badge, and the season's title with an
// optional caption, lined up with the poster inside the ring. The detail page wraps it in its own control and
// marks the listed season selected.
Item {
    id: root

    property string title
    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    /// The line under the title, or undefined for none.
    property var episodeCaption
    property string accessibilityValue
    property bool watched: false
    property bool selected: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property real frame: root.theme.seasonGutter + root.theme.seasonMat
    readonly property real posterWidth: root.ZaveloEnvironment.layout.seasonPosterWidth(root.theme)

    implicitWidth: root.posterWidth + 2 * root.frame
    implicitHeight: texts.y + texts.implicitHeight
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + (root.episodeCaption === undefined ? "" : ", " + root.episodeCaption)
    Accessible.description: root.accessibilityValue
    Accessible.selectable: true
    Accessible.selected: root.selected

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        ChromeShadow {
            width: ring.width
            height: ring.height
            shadow: root.chrome.shadow
            radius: root.theme.artworkRadius + root.frame
        }

        SelectionRing {
            id: ring
            objectName: "seasonRing"
            width: root.width
            height: root.posterWidth * 1.5 + 2 * root.frame
            selected: root.selected
            radius: root.theme.artworkRadius
            gutter: root.theme.canvas

            ArtworkView {
                objectName: "seasonArtwork"
                shape: ArtworkShape.Poster
                fillsWidth: true
                title: root.title
                titleLines: root.theme.seasonTitleLines
                picture: root.picture
                hasPicture: root.hasPicture
                pictureSize: root.pictureSize

                CountBadge {
                    objectName: "seasonWatched"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: root.theme.lineGap
                    visible: root.watched
                    content: BadgeRules.watched()
                    Accessible.ignored: true
                }
            }
        }

        Column {
            id: texts
            x: root.frame
            y: ring.height + root.theme.lineGap
            width: root.width - 2 * root.frame
            spacing: root.theme.lineGap

            SeasonLine {
                objectName: "seasonTitle"
                width: parent.width
                text: root.title
                role: FontRole.Headline
                color: root.selected ? root.theme.accentTint : root.theme.contentPrimary
            }

            SeasonLine {
                objectName: "seasonCaption"
                width: parent.width
                visible: root.episodeCaption !== undefined
                text: root.episodeCaption === undefined ? "" : root.episodeCaption
                role: FontRole.Caption
                color: root.theme.contentSecondary
            }
        }
    }
}
