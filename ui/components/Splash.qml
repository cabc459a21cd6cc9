pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// The full-window brand screen. Each time it comes on screen it plays its entrance and then emits `finished`,
// once: the launch splash (started at 0) draws its mark in; the greeting overlay (started at 1) is finished at
// once; under Reduce Motion the mark is shown drawn and the whole splash fades in, finished as the fade starts.
// A splash that goes away during its entrance does not report.
Item {
    id: root

    property string greeting
    property string caption
    property bool showsActivity
    /// Where the mark's drawing starts, 0 (not drawn) to 1 (drawn); read once, when the splash is made.
    property real initialAppearance: 0

    signal finished

    readonly property splashPlan plan: SplashRules.plan(root.ZaveloEnvironment.theme, Motion.reduceMotion)
    property real appearance: 0
    property bool shown: false

    function enter() {
        const entrance = SplashRules.entrance(root.plan, root.appearance)
        root.shown = true
        if (entrance === SplashEntrance.DrawIn)
            return drawIn.start()
        if (entrance === SplashEntrance.FadeIn)
            root.appearance = 1
        root.finished()
    }

    Component.onCompleted: {
        root.appearance = root.initialAppearance
        if (root.visible)
            root.enter()
    }
    // Each time it comes on screen again it plays what is left of its entrance; hidden, it stops and does not
    // report.
    onVisibleChanged: root.visible ? root.enter() : drawIn.stop()

    NumberAnimation {
        id: drawIn
        target: root
        property: "appearance"
        to: 1
        duration: root.plan.milliseconds
        easing: root.plan.easing
        onFinished: root.finished()
    }

    SplashFrame {
        id: frame
        objectName: "splashFrame"
        anchors.fill: parent
        appearance: root.appearance
        greeting: root.greeting
        caption: root.caption
        showsActivity: root.showsActivity
        opacity: root.plan.finishesAtOnce && !root.shown ? 0 : 1

        Behavior on opacity {
            enabled: root.plan.finishesAtOnce
            NumberAnimation {
                duration: root.plan.milliseconds
                easing: root.plan.easing
            }
        }
    }
}
