/*
 * Turns the theme's pop animation into values a plain number animation can play. For a spring,
 * motion takes the running time from a sampled settling and the easing from the overshoot formula,
 * which springEasing matches by searching for a back curve with the same peak. Any other curve
 * runs at full scale without a stagger.
 */
#include "ui/views/rules/PopMotion.h"

#include "ui/views/rules/Milliseconds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zavelo::ui
{

namespace
{

constexpr double settledWithin = 0.001;
constexpr double longestSettle = 10;

/// Position and velocity of a unit spring released at 0 towards 1.
struct SpringPoint {
    double position;
    double velocity;
};

// Closed-form solution at time t, with a branch for each damping range: at a damping of exactly 1
// the other two formulas would divide by zero.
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

/// The highest value of an easing curve.
double peakOf(const QEasingCurve &curve)
{
    double peak = 0;
    for (int i = 0; i <= 400; ++i)
        peak = std::max(peak, curve.valueForProgress(i / 400.0));
    return peak;
}

QEasingCurve backEase(double amplitude)
{
    QEasingCurve curve(QEasingCurve::OutBack);
    curve.setOvershoot(amplitude);
    return curve;
}

} // namespace

double springSettleDuration(double response, double dampingFraction)
{
    // Written as negations so that NaN is refused too.
    if (!(response > 0) || !(dampingFraction > 0))
        return 0;
    constexpr double step = 0.001;
    double settled = 0;
    // Scans on after the first close sample, because an underdamped spring crosses its target and
    // leaves the band again; the last sample outside decides. A spring still moving at the limit
    // gets about ten seconds.
    for (double t = 0; t <= longestSettle; t += step) {
        if (std::abs(1 - springAt(response, dampingFraction, t).position) > settledWithin)
            settled = t + step;
    }
    return settled;
}

double springOvershoot(double dampingFraction)
{
    if (!(dampingFraction > 0) || dampingFraction >= 1)
        return 0;
    // Height of the first swing past the target: a damping of 0.5 gives exp(-1.814), about 0.163.
    return std::exp(-std::numbers::pi * dampingFraction / std::sqrt(1 - dampingFraction * dampingFraction));
}

QEasingCurve springEasing(double dampingFraction)
{
    const double overshoot = springOvershoot(dampingFraction);
    if (overshoot <= 0)
        return QEasingCurve(QEasingCurve::OutCubic);
    // The back curve's peak grows with its amplitude: find the amplitude whose peak matches the spring's.
    double low = 0;
    // At 10 the curve peaks about 1.22 past its end, more than the share below 1 a spring can
    // reach, so the answer lies within the range.
    double high = 10;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (peakOf(backEase(middle)) - 1 < overshoot ? low : high) = middle;
    }
    return backEase((low + high) / 2);
}

PopMotion PopMotions::motion(const ZaveloTheme &theme, bool reduceMotion, int index)
{
    const ThemeAnimation animation = theme.popAnimation(reduceMotion);
    if (animation.curve != ThemeAnimation::Curve::spring)
        return {.startScale = 1,
                .delay = 0,
                .duration = milliseconds(animation.duration),
                .easing = QEasingCurve(QEasingCurve::InOutQuad)};
    const double settle = springSettleDuration(animation.response, animation.dampingFraction);
    // A negative index counts as 0; with a popStagger of 0.05, index 3 waits 150 ms.
    return {.startScale = theme.popStartScale,
            .delay = milliseconds(std::max(index, 0) * theme.popStagger),
            .duration = milliseconds(settle),
            .easing = springEasing(animation.dampingFraction)};
}

} // namespace zavelo::ui
