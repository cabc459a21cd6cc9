pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Screens.Player

// The player's own controls over the picture, above the transport bar: "Preparing video…" at the leading edge,
// and at the trailing edge the skip button while a segment is offered and the tracks button while the chrome
// shows. The tracks button keeps its place while it is hidden. On a window with a hinge the controls keep
// further in, and stand one above the other when the window is short, where the skip title may take two lines.
// The layer covers the player and measures it; only the controls take the pointer.
MeasuredLayout {
    id: root

    required property PlayerBox box
    property bool tracksVisible: false
    /// How far the transport bar reaches up from the bottom while it shows: the controls stay above it.
    property real transportClearance: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property playerControls controls: root.box.controls
    readonly property skipLayerArrangement arrangement: PlayerPlacements.skipLayer(
                                                            root.theme, root.ZaveloEnvironment.layout,
                                                            root.ZaveloEnvironment.accessibilityTextSize,
                                                            root.box.isFoldable)
    readonly property real bottomMargin: Math.max(root.arrangement.bottomInset,
                                                  root.transportClearance + root.theme.screenVertical)
    readonly property real skipWidth: PlayerPlacements.skipWidth(root.arrangement, root.theme,
                                                                 root.ZaveloEnvironment.layout,
                                                                 tracks.visible ? tracks.implicitWidth : 0,
                                                                 buttons.columnSpacing)

    PlayerCaptionLine {
        id: preparing
        objectName: "preparingCaption"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: root.theme.screenHorizontal
        anchors.bottomMargin: root.bottomMargin
        visible: root.controls.preparing
        text: root.controls.preparingText
        showsActivity: true
    }

    Grid {
        id: buttons
        objectName: "playerActions"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: root.arrangement.trailingInset
        anchors.bottomMargin: root.bottomMargin
        columns: root.arrangement.stacked ? 1 : 2
        horizontalItemAlignment: Grid.AlignRight
        verticalItemAlignment: Grid.AlignVCenter
        rowSpacing: root.theme.lineGap
        columnSpacing: root.theme.actionGap

        // The button's own fill is translucent: over a bright picture its white title needs the dim behind it.
        Rectangle {
            objectName: "skipBacking"
            implicitWidth: skip.implicitWidth
            implicitHeight: skip.implicitHeight
            width: Math.min(skip.implicitWidth, root.skipWidth)
            radius: height / 2
            color: Qt.rgba(0, 0, 0, root.theme.playerDimOpacity)
            visible: root.controls.hasSkip

            ZaveloButton {
                id: skip
                objectName: "skipButton"
                anchors.fill: parent
                title: root.controls.skipTitle
                hint: root.controls.skipHint
                titleLines: root.arrangement.titleLines
                titleMinScale: root.arrangement.titleMinScale
                onActivated: root.box.skip()
            }
        }

        TracksButton {
            id: tracks
            objectName: "tracksButton"
            visible: root.controls.hasTracks
            opacity: root.tracksVisible ? 1 : 0
            box: root.box
        }
    }
}
