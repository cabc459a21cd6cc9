pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The portrait card of a library item: its poster with an optional badge and progress bar, and its title with
// an optional subtitle. With a subtitle, or `reservesSubtitle`, a hidden layer as tall as the full caption
// decides the card's height, so every card of a row is equally tall whatever its texts; that caption is made only
// for such a card. The screen wraps the card in its own control (Activated); the card only draws that control's
// state.
Item {
    id: root

    property string title
    property Item picture: null
    property bool hasPicture: false
    property size pictureSize: Qt.size(0, 0)
    /// The watched fraction, or undefined for no bar.
    property var progress
    /// A badgeContent, or undefined for none.
    property var badge
    property bool fillsWidth: false
    /// The subtitle, or undefined for none.
    property var subtitle
    property bool reservesSubtitle: false
    /// A ZaveloSymbol for the empty tile, or undefined.
    property var placeholderSymbol
    property bool fitsPicture: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property cardChrome chrome: root.theme.cardChrome(reader.state)
    readonly property bool layered: root.subtitle !== undefined || root.reservesSubtitle

    implicitWidth: root.fillsWidth ? 0 : root.ZaveloEnvironment.layout.posterCardWidth(root.theme)
    implicitHeight: artwork.height + root.theme.cardGap + (root.layered ? layeredCaption.implicitHeight
                                                                  : plainCaption.implicitHeight)
    // The card grows as a whole, so that the focus ring of the control around it grows with it.
    scale: root.chrome.scale

    // The parts made only while the card has them come from files of their own that take the card, as Qt 6.4's
    // Loader refuses bound components; they are given in one handler, as a grid makes a card for every cell that
    // scrolls into view and each handler is an object of its own.
    Component.onCompleted: {
        badge.setSource("PosterCardBadge.qml", {card: root})
        progress.setSource("PosterCardProgress.qml", {card: root})
        layeredCaption.setSource("PosterCardCaption.qml", {card: root, reader: reader})
        shadow.setSource("PosterCardShadow.qml", {card: root})
    }

    CardFocusBehavior on scale { theme: root.theme }
    CardGrowth { card: root }

    InteractionReader {
        id: reader
        objectName: "cardChrome"
        anchors.fill: parent

        // Only while the chrome casts one: most cards never do.
        Loader {
            id: shadow
            width: artwork.width
            height: artwork.height
            active: root.chrome.shadow !== undefined
        }

        ArtworkView {
            id: artwork
            objectName: "posterArtwork"
            width: parent.width
            shape: ArtworkShape.Poster
            fillsWidth: true
            picture: root.picture
            hasPicture: root.hasPicture
            pictureSize: root.pictureSize
            placeholderSymbol: root.placeholderSymbol
            fitsPicture: root.fitsPicture

            Loader {
                id: badge
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: root.theme.lineGap
                active: root.badge !== undefined
            }

            Loader {
                id: progress
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                active: root.progress !== undefined
            }
        }

        CardCaption {
            id: plainCaption
            objectName: "posterTitle"
            y: artwork.height + root.theme.cardGap
            width: parent.width
            visible: !root.layered
            title: root.title
            fillsWidth: root.fillsWidth
            color: root.chrome.title
            focused: reader.state.focused
            reservesLines: true
        }

        Loader {
            id: layeredCaption
            y: artwork.height + root.theme.cardGap
            width: parent.width
            active: root.layered
        }
    }
}
