#pragma once

#include "ui/theme/ZaveloTheme.h"

#include <QEasingCurve>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The pop-in of small views (code tiles, the found chip): from the theme's start scale and transparent to full
// size and opaque, on the theme's pop animation. Qt Quick has no spring of the theme's kind (response and damping
// fraction), so a number animation plays an ease-out that overshoots as far as the spring would and lasts until
// the spring has settled. (Handing it the spring's exact path as a many-segment spline easing corrupted memory
// in Qt 6.4 once the animated items were deleted.)

namespace zavelo::ui
{

/// One pop-in as a number animation plays it.
struct PopMotion {
    Q_GADGET
    QML_VALUE_TYPE(popMotion)
    Q_PROPERTY(double startScale MEMBER startScale)
    Q_PROPERTY(int delay MEMBER delay)
    Q_PROPERTY(int duration MEMBER duration)
    Q_PROPERTY(QEasingCurve easing MEMBER easing)
public:
    /// The scale of a view not shown yet: 1 under Reduce Motion, which only fades.
    double startScale = 1;
    /// Milliseconds before it starts.
    int delay = 0;
    /// Milliseconds it runs.
    int duration = 0;
    QEasingCurve easing;
};

/// How far past its target a spring released towards it swings, as a share of the distance: none when damped
/// critically or more.
double springOvershoot(double dampingFraction);

/// An ease-out whose overshoot matches a spring of this damping.
QEasingCurve springEasing(double dampingFraction);

/// Seconds until the spring stays within a thousandth of its target.
double springSettleDuration(double response, double dampingFraction);

/// The pop motion, for QML and C++.
class PopMotions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The pop-in of the item at `index` of a staggered group (0 for a single view): each starts the theme's
    /// `popStagger` after the one before it, except under Reduce Motion, where all fade in together.
    Q_INVOKABLE static zavelo::ui::PopMotion motion(const zavelo::ui::ZaveloTheme &theme, bool reduceMotion, int index);
};

} // namespace zavelo::ui
