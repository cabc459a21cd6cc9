#pragma once

#include "ui/region/RegionGeometry.h"

#include <optional>

namespace zavelo::ui
{

/// What a region scroll measures about itself.
struct RegionMetrics {
    /// The top content inset in force (possibly held).
    double insetTop = 0;
    double insetBottom = 0;
    /// The height of the scroll's container.
    double container = 0;
    /// From the top of the scroll's full frame to the top of the hinge strip; 0 without a fold.
    double stripInWindow = 0;

    /// The page geometry of these metrics around a strip of `stripLength`: none unless both regions are positive.
    std::optional<RegionGeometry> geometry(double stripLength) const;

    friend bool operator==(const RegionMetrics &, const RegionMetrics &) = default;
};

/// The metrics a region scroll uses and the newest ones: while the window's layout is frozen, and for a settle
/// time after, the geometry keeps the applied metrics so that the pages do not change under the user.
struct RegionMeasurement {
    RegionMetrics applied;
    RegionMetrics latest;
    bool held = false;

    /// A new measurement `metrics`, with the window's layout frozen or not.
    void update(const RegionMetrics &metrics, bool frozen);
    /// The settle time after a freeze ran out: the newest metrics apply.
    void settle();
    /// The metrics for the geometry now, given the live ones.
    const RegionMetrics &inUse(const RegionMetrics &live, bool frozen) const;
    /// Whether views inside should keep their measured sizes.
    bool holding(bool frozen) const
    {
        return frozen || held;
    }

    friend bool operator==(const RegionMeasurement &, const RegionMeasurement &) = default;
};

} // namespace zavelo::ui
