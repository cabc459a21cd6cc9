/*
 * Derives the page geometry from a scroll's measurements and decides which measurements are in
 * force while the layout is frozen or held.
 */
#include "ui/region/RegionMeasurement.h"

#include "ui/region/RegionLength.h"

namespace zavelo::ui
{

std::optional<RegionGeometry> RegionMetrics::geometry(double stripLength) const
{
    const double height = finiteLength(container);
    const double strip = finiteLength(stripLength);
    // A strip 400 down the frame under an inset of 50 leaves 350 above it; in a container of 800
    // with a strip of 20, 430 remain below.
    const double first = finiteLength(stripInWindow) - finiteLength(insetTop);
    const double second = height - first - strip;
    if (height <= 0 || finiteLength(stripInWindow) <= 0 || first <= 0 || second <= 0)
        return std::nullopt;
    return RegionGeometry{first, strip, second, finiteLength(insetBottom)};
}

void RegionMeasurement::update(const RegionMetrics &metrics, bool frozen)
{
    latest = metrics;
    if (frozen) {
        // The hold outlasts the freeze: it ends when an unfrozen measurement equals the applied
        // one, or in `settle()`.
        held = true;
    } else if (held && metrics == applied) {
        held = false;
    } else if (!held) {
        applied = metrics;
        return;
    }
    // Held: the applied metrics stay, unless there were none yet.
    if (!held || applied.container <= 0)
        applied = metrics;
}

void RegionMeasurement::settle()
{
    applied = latest;
    held = false;
}

const RegionMetrics &RegionMeasurement::inUse(const RegionMetrics &live, bool frozen) const
{
    return holding(frozen) && applied.container > 0 ? applied : live;
}

} // namespace zavelo::ui
