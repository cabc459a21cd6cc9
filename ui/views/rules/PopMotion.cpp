#include "ui/views/rules/PopMotion.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zavelo::ui
{

namespace
{

constexpr double settledWithin = 0.001;
constexpr double longestSettle = 10;
constexpr int splineSegments = 48;

/// Position and velocity of a unit spring released at 0 towards 1.
struct SpringPoint {
    double position;
    double velocity;
};

SpringPoint springAt(double response, double damping, double t)
{
    const double w0 = 2 * std::numbers::pi / response;
    if (damping < 1) {
        const double wd = w0 * std::sqrt(1 - damping * damping);
        const double decay = std::exp(-damping * w0 * t);
        return {1 - decay * (std::cos(wd * t) + damping * w0 / wd * std::sin(wd * t)),
                decay * w0 * w0 / wd * std::sin(wd * t)};
    }
    if (damping == 1) {
        const double decay = std::exp(-w0 * t);
        return {1 - decay * (1 + w0 * t), w0 * w0 * t * decay};
    }
    const double root = std::sqrt(damping * damping - 1);
    const double r1 = -w0 * (damping - root);
    const double r2 = -w0 * (damping + root);
    const double c1 = r2 / (r1 - r2);
    const double c2 = -r1 / (r1 - r2);
    return {1 + c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t), c1 * r1 * std::exp(r1 * t) + c2 * r2 * std::exp(r2 * t)};
}

QEasingCurve easeInOut()
{
    // The common ease-in-out timing curve.
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

int milliseconds(double seconds)
{
    return int(std::lround(seconds * 1000));
}

} // namespace

double springSettleDuration(double response, double dampingFraction)
{
    if (!(response > 0) || !(dampingFraction > 0))
        return 0;
    constexpr double step = 0.001;
    double settled = 0;
    for (double t = 0; t <= longestSettle; t += step) {
        if (std::abs(1 - springAt(response, dampingFraction, t).position) > settledWithin)
            settled = t + step;
    }
    return settled;
}

QEasingCurve springEasing(double response, double dampingFraction, double settleDuration)
{
    if (!(response > 0) || !(dampingFraction > 0) || !(settleDuration > 0))
        return QEasingCurve(QEasingCurve::Linear);
    // Each segment is the cubic through the spring's positions and velocities at its ends, in the curve's unit
    // time (so velocities scale with the duration).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    const double h = 1.0 / splineSegments;
    SpringPoint start = springAt(response, dampingFraction, 0);
    for (int i = 1; i <= splineSegments; ++i) {
        const double u0 = (i - 1) * h;
        const double u1 = i * h;
        SpringPoint end = springAt(response, dampingFraction, u1 * settleDuration);
        if (i == splineSegments)
            end = {1, 0};
        curve.addCubicBezierSegment(QPointF(u0 + h / 3, start.position + start.velocity * settleDuration * h / 3),
                                    QPointF(u1 - h / 3, end.position - end.velocity * settleDuration * h / 3),
                                    QPointF(u1, end.position));
        start = end;
    }
    return curve;
}

PopMotion popMotion(const ZaveloTheme &theme, bool reduceMotion, int index)
{
    const ThemeAnimation animation = theme.popAnimation(reduceMotion);
    if (animation.curve != ThemeAnimation::Curve::spring)
        return {.startScale = 1, .delay = 0, .duration = milliseconds(animation.duration), .easing = easeInOut()};
    const double settle = springSettleDuration(animation.response, animation.dampingFraction);
    return {.startScale = theme.popStartScale,
            .delay = milliseconds(std::max(index, 0) * theme.popStagger),
            .duration = milliseconds(settle),
            .easing = springEasing(animation.response, animation.dampingFraction, settle)};
}

PopMotion PopMotions::motion(const ZaveloTheme &theme, bool reduceMotion, int index) const
{
    return popMotion(theme, reduceMotion, index);
}

} // namespace zavelo::ui
