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
    readonly property real ringHeight: root.posterWidth * 1.5 + 2 * root.frame
    // The card grows about its centre as a whole would under a scale, but the ring takes the growth by its size
    // (see SelectionRing): the ring and its shadow are placed where the scale would take them, and only the texts
    // are scaled.
    property real growth: root.chrome.scale

    implicitWidth: root.posterWidth + 2 * root.frame
    implicitHeight: texts.y + texts.implicitHeight

    CardFocusBehavior on growth { theme: root.theme }
    CardGrowth { card: face }

    Accessible.role: Accessible.StaticText
    Accessible.name: root.title + (root.episodeCaption === undefined ? "" : ", " + root.episodeCaption)
    Accessible.description: root.accessibilityValue
    Accessible.selectable: true
    Accessible.selected: root.selected

    InteractionReader {
        id: reader
        anchors.fill: parent

        ChromeShadow {
            x: ring.x + (ring.width - width) / 2
            y: ring.y + (ring.height - height) / 2
            width: ring.width * root.growth
            height: ring.height * root.growth
            shadow: root.chrome.shadow
            radius: (root.theme.artworkRadius + root.frame) * root.growth
        }

        SelectionRing {
            id: ring
            objectName: "seasonRing"
            y: (root.growth - 1) * (root.ringHeight - root.height) / 2
            width: root.width
            height: root.ringHeight
            growth: root.growth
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

        Item {
            id: face
            objectName: "cardChrome"
            anchors.fill: parent
            scale: root.growth

            Column {
                id: texts
                x: root.frame
                y: root.ringHeight + root.theme.lineGap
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
}
