pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui
import Zavelo.Artwork
import Zavelo.Screens.LiveTV

// The full-bleed backdrop behind a focus-driven screen: the backdrop of `target` (the focused item). A new
// target's picture is loaded first and then cross-faded in over the old one, so the screen never flashes an empty
// backdrop while a picture loads; a target without a backdrop fades it out, and so does no target when
// `clearsOnNil` is set. With a `band` the backdrop fills only a top band of that height, fading into the canvas.
//
//     TvBackdropCrossfade { anchors.fill: parent; store: browse.artwork; target: focusedItem; band: 400 }
Item {
    id: root

    required property ArtworkStore store
    /// An Item, as the models give it, or undefined.
    property var target
    property bool clearsOnNil: false
    /// The height of the top band the backdrop fills; 0 fills the whole view.
    property real band: 0

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: root.theme.canvas
    }

    Item {
        id: content
        objectName: "backdropContent"
        width: root.width
        height: root.band > 0 ? root.band : root.height
        clip: true
        opacity: layers.fadingOut ? 0 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: root.theme.backdropFade * 1000
                easing.type: Easing.InOutQuad
            }
        }

        ArtworkImage {
            objectName: "backdropBase"
            anchors.fill: parent
            visible: layers.baseItem !== undefined
            store: root.store
            item: layers.baseItem
            kinds: layers.baseKinds
            pictureWidth: layers.pictureWidth
        }

        ArtworkImage {
            id: top
            objectName: "backdropTop"
            anchors.fill: parent
            visible: layers.topDrawn
            store: root.store
            item: layers.shownItem
            kinds: layers.shownKinds
            pictureWidth: layers.pictureWidth
        }

        MediaScrim {
            anchors.fill: parent
        }

        Rectangle {
            objectName: "backdropBandFade"
            visible: root.band > 0
            anchors.bottom: parent.bottom
            width: parent.width
            height: root.theme.section
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.theme.canvas.r, root.theme.canvas.g, root.theme.canvas.b, 0)
                }
                GradientStop {
                    position: 1
                    color: root.theme.canvas
                }
            }
        }
    }

    NumberAnimation {
        id: fadeIn
        target: top
        property: "opacity"
        from: 0
        to: 1
        duration: root.theme.backdropFade * 1000
        easing.type: Easing.InOutQuad
    }

    TvBackdropLayers {
        id: layers
        objectName: "backdropLayers"
        store: root.store
        target: root.target
        clearsOnNil: root.clearsOnNil
        fade: root.theme.backdropFade
        pixelRatio: Screen.devicePixelRatio
        onFadeStarted: fadeIn.restart()
    }
}
