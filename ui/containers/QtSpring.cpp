/*
 * Converts a spring's response and damping fraction into per-step settings: a response of 0.5 with
 * a fraction of 1 gives a spring of about 2.53 and a damping of about 0.40.
 */
#include "ui/containers/QtSpring.h"

#include <numbers>

namespace zavelo::ui
{

namespace
{

// SpringAnimation's fixed step.
constexpr double stepSeconds = 0.016;

} // namespace

QtSpring qtSpring(double response, double dampingFraction)
{
    if (response <= 0)
        return {};
    const double omega = 2 * std::numbers::pi / response;
    return {omega * omega * stepSeconds, 2 * dampingFraction * omega * stepSeconds};
}

} // namespace zavelo::ui
