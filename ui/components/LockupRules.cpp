/*
 * Derives the lockup's measures from its height and picks the wordmark's fade. The mark's widths
 * start from its square, the wordmark's from the height directly, so changing the height scales
 * them together.
 */
#include "ui/components/LockupRules.h"

#include "ui/views/rules/Milliseconds.h"

#include <QPointF>
#include <cmath>

namespace zavelo::ui
{

namespace
{

// The mark's drawing leaves these shares of its square empty on its leading and trailing sides.
constexpr double markSquare = 1.25;
constexpr double leadingEmpty = 0.17;
constexpr double trailingEmpty = 0.146;
constexpr double wordmarkAspect = 3.118;
constexpr double wordmarkLiftShare = 0.0875;

QEasingCurve bezier(QPointF first, QPointF second)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    // An easing curve has to end at (1, 1), so callers choose only the two control points.
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

} // namespace

double LockupGeometry::markSide() const
{
    return markSquare * height;
}

double LockupGeometry::markWidth() const
{
    // At height 100 the square is 125 and the drawn part 125 * 0.684 = 85.5.
    return markSide() * (1 - leadingEmpty - trailingEmpty);
}

double LockupGeometry::markShift() const
{
    return leadingEmpty * markSide();
}

double LockupGeometry::wordmarkWidth() const
{
    return wordmarkAspect * height;
}

double LockupGeometry::wordmarkLift() const
{
    return wordmarkLiftShare * height;
}

double LockupGeometry::wordmarkFitHeight(double naturalWidth) const
{
    // Written as a negation so that a NaN width also gives full height; a width of 0 never reaches
    // the division.
    if (!(naturalWidth > wordmarkWidth()))
        return height;
    // At height 100 the frame is 311.8 wide, so a natural width of 400 gives 77.95.
    return height * wordmarkWidth() / naturalWidth;
}

double LockupGeometry::width(bool showsWordmark, double gap) const
{
    return markWidth() + (showsWordmark ? gap + wordmarkWidth() : 0);
}

LockupFade LockupRules::wordmarkFade(const ZaveloTheme &theme, bool reduceMotion, bool appearing)
{
    if (reduceMotion) {
        // The default fade lasts 0 milliseconds, which makes the wordmark go at once.
        if (!appearing)
            return {};
        return {.milliseconds = milliseconds(theme.reducedMotionFade),
                .easing = bezier(QPointF(0.42, 0), QPointF(0.58, 1))};
    }
    return {.milliseconds = milliseconds(theme.sidebarDuration), .easing = bezier(QPointF(0, 0), QPointF(0.58, 1))};
}

LockupGeometry LockupRules::geometry(double height)
{
    return {.height = height};
}

} // namespace zavelo::ui
