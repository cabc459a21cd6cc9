pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Player

// The full-window overlay over the picture: the dimmed picture with a message panel, the next-episode card at
// the top trailing corner, or the activity indicator of a starting channel; and the close button when the overlay
// has one. Escape runs the overlay's close through the player's keys.
Item {
    id: root

    required property PlayerBox box
    /// The pictures of the signed-in window; without them the card shows its placeholder.
    property ArtworkStore artwork: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property playerOverlay overlay: root.box.overlay

    Rectangle {
        objectName: "overlayDim"
        anchors.fill: parent
        color: "black"
        opacity: root.overlay.isCard ? root.theme.cardDimOpacity : root.theme.playerDimOpacity
    }

    // Clicks on the dimmed picture reach nothing below; they close only where the overlay says so.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onClicked: if (root.overlay.closesOnTap) root.box.close()
    }

    // Only the panel takes clicks: the dimmed picture around it stays the overlay's.
    MessagePanel {
        objectName: "playerMessage"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * root.theme.screenHorizontal)
        height: Math.min(implicitHeight, parent.height - 2 * root.theme.screenVertical)
        visible: root.overlay.isMessage
        focus: root.overlay.isMessage
        mark: root.overlay.mark
        title: root.overlay.title
        detail: root.overlay.detail
        actionTitle: root.overlay.actionTitle
        secondaryTitle: root.overlay.secondaryTitle
        onActionActivated: root.box.panelAction()
        onSecondaryActivated: root.box.panelSecondaryAction()
    }

    NextEpisodeCard {
        objectName: "nextEpisodeCard"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: root.theme.playerTopBarEdge + root.theme.screenVertical
        anchors.rightMargin: root.theme.screenHorizontal
        width: Math.min(implicitWidth, parent.width - 2 * root.theme.screenHorizontal)
        visible: root.overlay.isCard
        focus: root.overlay.isCard
        caption: root.overlay.caption
        showTitle: root.overlay.showTitle
        metadata: root.overlay.metadata
        primaryTitle: root.overlay.primaryTitle
        primaryHint: root.overlay.primaryHint
        widestPrimaryTitle: root.overlay.widestPrimaryTitle
        secondaryTitle: root.overlay.cardSecondaryTitle
        picture: ArtworkImage {
            id: cardPicture
            objectName: "nextEpisodeImage"
            store: root.artwork
            item: root.overlay.cardItem
            kinds: root.overlay.cardPictureKinds
            pictureWidth: root.theme.thumbnailWidth
        }
        hasPicture: cardPicture.hasPicture
        pictureSize: cardPicture.pictureSize
        onAction: root.box.playNext()
        onSecondaryAction: root.box.close()
        onInteract: root.box.cardInteracted()
        onFocusMove: root.box.cardFocusMoved()
    }

    ZaveloActivity {
        objectName: "liveStartingActivity"
        anchors.centerIn: parent
        visible: root.overlay.isActivity
        running: root.overlay.isActivity
    }

    ZaveloCloseButton {
        objectName: "overlayCloseButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: root.theme.screenHorizontal
        visible: root.overlay.showsCloseButton
        onActivated: root.box.close()
    }
}
