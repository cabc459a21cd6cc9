pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The brand mark followed by the wordmark, bottoms aligned, at the theme's lockup height. It keeps its own size
// whatever its container offers. The mark's square reaches past the leading edge (it is not clipped) so that
// only its drawn part takes space. As the sidebar's header a screen reader reads "Zavelo" once for the whole
// lockup; as decoration it skips it.
Item {
    id: root

    property int placement: LockupPlacement.Decorative
    property bool showsWordmark: false

    readonly property zaveloTheme theme: root.ZaveloEnvironment.theme
    readonly property lockupGeometry geometry: LockupRules.geometry(root.theme.lockupHeight)

    implicitWidth: root.geometry.width(root.showsWordmark, root.theme.cardGap)
    implicitHeight: root.geometry.markSide

    Accessible.role: Accessible.Graphic
    Accessible.name: root.placement === LockupPlacement.SidebarHeader ? "Zavelo" : ""
    Accessible.ignored: root.placement === LockupPlacement.Decorative

    Item {
        objectName: "lockupMarkBox"
        width: root.geometry.markWidth
        height: root.geometry.markSide

        ZaveMark {
            objectName: "lockupMark"
            x: -root.geometry.markShift
            width: root.geometry.markSide
            height: root.geometry.markSide
            pose: ZavePose.Play
            appearance: 1
        }
    }

    // The wordmark's frame; a word wider than the frame at full height is drawn smaller, so it never runs
    // into the mark.
    Item {
        objectName: "lockupWordmark"
        x: root.geometry.markWidth + root.theme.cardGap
        y: root.geometry.markSide - root.geometry.wordmarkLift - root.geometry.height
        width: root.geometry.wordmarkWidth
        height: root.geometry.height
        opacity: root.showsWordmark ? 1 : 0
        visible: opacity > 0

        // The fade follows the way the wordmark goes: the behaviour knows its target before it animates.
        Behavior on opacity {
            id: fading
            NumberAnimation {
                id: fade
                readonly property lockupFade motion: LockupRules.wordmarkFade(root.theme, Motion.reduceMotion,
                                                                              fading.targetValue > 0)
                duration: fade.motion.milliseconds
                easing: fade.motion.easing
            }
        }

        Wordmark {
            objectName: "lockupWordmarkPicture"
            anchors.centerIn: parent
            height: root.geometry.wordmarkFitHeight(PrimitiveStyle.wordmarkMetrics(root.geometry.height).width)
            width: implicitWidth
            label: "Zavelo"
            Accessible.ignored: true
        }
    }
}
