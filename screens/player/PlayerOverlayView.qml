pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.Player

// The full-window overlay over the picture: the dimmed picture with a message panel, the next-episode card at
// the top trailing corner, or the activity indicator of a starting channel; and the close button when the overlay
// has one. On a window divided by a hinge the panel and the card go into the region after it. Escape runs the
// overlay's close through the player's keys.
MeasuredLayout {
    id: root

    required property PlayerBox box
    /// The pictures of the signed-in window; without them the card shows its placeholder.
    property ArtworkStore artwork: null

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property playerOverlay overlay: root.box.overlay
    readonly property playerRegionPlacement panelPlacement: PlayerPlacements.messagePanel(root.theme,
                                                                                           root.ZaveloEnvironment.layout)
    readonly property nextEpisodeCardPlacement cardPlacement: PlayerPlacements.nextEpisodeCard(
                                                                  root.theme, root.ZaveloEnvironment.layout)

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

    // The region after a hinge holds the panel on a ground of its own; elsewhere the panel sits in the middle.
    Rectangle {
        id: panelFrame
        objectName: "playerMessageFrame"
        readonly property bool inRegion: root.panelPlacement.inRegion
        readonly property real margin: panelFrame.inRegion ? 0 : root.theme.screenHorizontal

        x: panelFrame.inRegion ? root.panelPlacement.frame.x : 0
        y: panelFrame.inRegion ? root.panelPlacement.frame.y : 0
        width: panelFrame.inRegion ? root.panelPlacement.frame.width : root.width
        height: panelFrame.inRegion ? root.panelPlacement.frame.height : root.height
        visible: root.overlay.isMessage
        radius: root.theme.panelRadius
        color: panelFrame.inRegion ? root.theme.roleColor(ColorRole.Canvas) : "transparent"
        ZaveloEnvironment.layout: panelFrame.inRegion ? root.panelPlacement.layout : root.ZaveloEnvironment.layout

        // Only the panel takes clicks: the dimmed picture around it stays the overlay's.
        MessagePanel {
            objectName: "playerMessage"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * panelFrame.margin)
            height: Math.min(implicitHeight, parent.height - 2 * (panelFrame.inRegion ? 0 : root.theme.screenVertical))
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
    }

    // The card's room: the region after a hinge, where it is centred, or the window, where it is padded into the
    // top trailing corner below the top bar.
    Item {
        id: cardFrame
        readonly property bool inRegion: root.cardPlacement.region.inRegion

        x: cardFrame.inRegion ? root.cardPlacement.region.frame.x : root.cardPlacement.leading
        y: cardFrame.inRegion ? root.cardPlacement.region.frame.y : root.cardPlacement.top
        width: cardFrame.inRegion ? root.cardPlacement.region.frame.width
                                  : root.width - root.cardPlacement.leading - root.cardPlacement.trailing
        height: cardFrame.inRegion ? root.cardPlacement.region.frame.height
                                   : root.height - root.cardPlacement.top - root.cardPlacement.bottom
        ZaveloEnvironment.layout: cardFrame.inRegion ? root.cardPlacement.region.layout : root.ZaveloEnvironment.layout

        NextEpisodeCard {
            objectName: "nextEpisodeCard"
            x: cardFrame.inRegion ? (cardFrame.width - width) / 2 : cardFrame.width - width
            y: cardFrame.inRegion ? Math.max((cardFrame.height - height) / 2, 0) : 0
            width: Math.min(implicitWidth, cardFrame.width)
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
