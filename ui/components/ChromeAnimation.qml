pragma ComponentBehavior: Bound
import QtQuick
import Zavelo.Ui

// Animates changes of the property it is set on (a colour or a number) the way controls change their chrome: an
// ease-out over the theme's `focusDuration`. With Reduce Motion on the change is immediate.
//
//     Rectangle { id: fill; Behavior on color { ChromeAnimation { theme: fill.ZaveloEnvironment.theme } } }
//
// Written as the animation inside a Behavior, so that one type serves colours and numbers alike.
PropertyAnimation {
    id: root

    required property zaveloTheme theme

    duration: Motion.reduceMotion ? 0 : root.theme.focusDuration * 1000
    // The platform's ease-out curve.
    easing {
        type: Easing.BezierSpline
        bezierCurve: [0, 0, 0.58, 1, 1, 1]
    }
}
