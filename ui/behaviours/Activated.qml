pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zavelo.Ui

// Makes its `contentItem` one control that runs `activated`. The whole rectangle takes clicks, its transparent
// parts included; a pointer over it lightens it, only while enabled. While it is held down, by the pointer or by
// Space, the environment's `pressed` is true for the content, which draws its own pressed look; release clears
// it whether or not the control ran. `enabled: false` reaches everything inside, so nothing runs and the content
// sees itself disabled. Tab reaches it, Space and Return run it, and its focus ring shows for keyboard focus only.
// Content at any depth inside it draws its state: an InteractionReader follows the environment's `control`.
//
//     Activated {
//         Accessible.name: card.title
//         onActivated: model.open(card.item)
//         contentItem: PosterCard { id: card }
//     }
T.AbstractButton {
    id: root

    // The corners of the content, which the hover highlight and the focus ring follow.
    property real cornerRadius: 0
    /// Whether keyboard focus draws the ring; a content that shows focus by its own fill turns it off.
    property bool ringsFocus: true
    /// How far the content has grown, which the ring follows. A card hands its own scale up here, however deep
    /// inside the control it sits.
    property real contentScale: root.contentItem ? root.contentItem.scale : 1

    signal activated

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    padding: 0
    implicitWidth: root.implicitContentWidth + root.leftPadding + root.rightPadding
    implicitHeight: root.implicitContentHeight + root.topPadding + root.bottomPadding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: root.enabled

    ZaveloEnvironment.pressed: root.pressed
    ZaveloEnvironment.control: root
    Accessible.role: Accessible.Button

    onClicked: root.activated()
    Keys.onReturnPressed: root.activated()
    Keys.onEnterPressed: root.activated()

    // The highlight and the ring are made only while they show, as a grid makes a control for every cell that
    // scrolls into view. Each loader places its mark and is shown only while the mark is, so it stands for the mark.
    Loader {
        id: highlight
        objectName: "hoverHighlight"
        z: 1
        anchors.fill: parent
        active: root.hovered && root.enabled
        visible: highlight.active
        source: "ActivatedHighlight.qml"
    }

    Loader {
        id: ring
        objectName: "focusRing"
        z: 1
        anchors.fill: parent
        // A card that grows while focused keeps its ring around it.
        scale: root.contentScale
        active: root.visualFocus && root.ringsFocus
        visible: ring.active
        source: "ActivatedRing.qml"
    }
}
