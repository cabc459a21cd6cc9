pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Animates changes of the property it is set on the way the theme slides things: an ease-out over the theme's
// `sidebarDuration`. With Reduce Motion on, or a duration of 0 (the desktop preset), the change is immediate.
//
//     Item { id: panel; SlideBehavior on x { theme: panel.ZaveloEnvironment.theme } }
Behavior {
    id: root

    required property zaveloTheme theme

    readonly property themeAnimation slide: root.theme.sidebarAnimation(Motion.reduceMotion)

    enabled: root.slide.duration > 0

    // The platform's ease-out curve, over the theme's duration in milliseconds.
    NumberAnimation {
        duration: root.slide.duration * 1000
        easing {
            type: Easing.BezierSpline
            bezierCurve: [0, 0, 0.58, 1, 1, 1]
        }
    }
}
