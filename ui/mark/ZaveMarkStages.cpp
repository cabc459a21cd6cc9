/*
 * Turns one linear entrance progress into four delayed spring values, each computed afresh from
 * the elapsed time, so nothing is stored between frames.
 */
#include "ui/mark/ZaveMarkStages.h"

#include <cmath>
#include <numbers>

namespace zavelo::ui
{

double springStep(double t, double response, double damping)
{
    if (t <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / response;
    if (damping >= 1)
        return 1 - std::exp(-omega * t) * (1 + omega * t);
    const double dampedOmega = omega * std::sqrt(1 - damping * damping);
    const double envelope = std::exp(-damping * omega * t);
    return 1 - envelope * (std::cos(dampedOmega * t) + (damping * omega / dampedOmega) * std::sin(dampedOmega * t));
}

ZaveMarkStages zaveMarkStages(double appearance, const ZaveloTheme &theme, bool reduceMotion)
{
    // The NaN test has to stand on its own: a comparison with NaN is false, so `appearance >= 1`
    // alone would let one through to the springs.
    if (reduceMotion || std::isnan(appearance) || appearance >= 1)
        return {};
    const double t = std::max(appearance, 0.0) * theme.splashDuration;
    const auto step = [&](double delay) {
        return springStep(t - delay, theme.popResponse, theme.popDamping);
    };
    return {step(0), step(0.2), step(0.32), step(0.44)};
}

} // namespace zavelo::ui
