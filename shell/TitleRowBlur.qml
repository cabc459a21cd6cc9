pragma ComponentBehavior: Bound
import QtQuick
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

    // Made while the band shows: a band that never shows, on every page that is not scrolled, would keep a dozen
    // shader effects and their textures' sources.
    ContentLoader {
        anchors.fill: parent
        wanted: root.visible
        view: Qt.resolvedUrl("TitleRowBlurEffect.qml")
        inputs: ({band: root})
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
