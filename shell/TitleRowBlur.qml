pragma ComponentBehavior: Bound
import QtQuick
import Qt5Compat.GraphicalEffects
import Zavelo.Ui

// The band behind the title row while content lies under it: the top of the page blurred, tinted with the
// canvas colour, fully as tall as the row and fading out over the feather below it. It fades in and out with
// the theme's short fade, takes no clicks and is hidden from accessibility.
Item {
    id: root

    /// The page content to blur; the band must not be inside it.
    required property Item source
    /// The title row's height.
    required property real row
    property bool shown: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme

    height: root.row + root.theme.macTitleRowBlur.feather
    enabled: false
    opacity: root.shown ? 1 : 0
    visible: opacity > 0
    Accessible.ignored: true

    Behavior on opacity {
        enabled: !Motion.reduceMotion
        NumberAnimation {
            duration: root.theme.reducedMotionFade * 1000
            easing.type: Easing.InOutQuad
        }
    }

    ShaderEffectSource {
        id: captured
        sourceItem: root.source
        // What of the content lies behind the band, wherever the content starts; a page inset below the row has
        // nothing behind the row itself. Measured again when either size changes, as the two do not move apart.
        sourceRect: root.source ? root.mapToItem(root.source, 0, 0, root.width, root.height)
                                : Qt.rect(0, 0, root.width, root.height)
        live: root.visible
        visible: false
    }

    FastBlur {
        id: band
        anchors.fill: parent
        source: captured
        // As far as the row is tall: text under the row reads as a haze of its colours, at any text size.
        radius: root.row
        visible: false
    }

    Column {
        id: mask
        anchors.fill: parent
        visible: false

        Rectangle {
            width: parent.width
            height: root.row
            color: "black"
        }

        Rectangle {
            width: parent.width
            height: root.theme.macTitleRowBlur.feather
            gradient: Gradient {
                GradientStop { position: 0; color: "black" }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }

    OpacityMask {
        objectName: "titleRowBlurBand"
        anchors.fill: parent
        source: band
        maskSource: mask
    }

    // The tint is feathered on its own rather than through the mask, so that it also shows where the scene graph
    // cannot run shader effects (Qt Quick's software renderer) and the band still reads as one.
    Column {
        objectName: "titleRowTint"
        anchors.fill: parent
        opacity: root.theme.macTitleRowBlur.tint

        Rectangle {
            width: parent.width
            height: root.row
            color: root.theme.roleColor(ColorRole.Canvas)
        }

        Rectangle {
            width: parent.width
            height: root.theme.macTitleRowBlur.feather
            gradient: Gradient {
                GradientStop { position: 0; color: root.theme.roleColor(ColorRole.Canvas) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
}
