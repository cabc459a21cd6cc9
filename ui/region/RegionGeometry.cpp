/*
 * Converts between content positions and slot numbers by treating the content as a repeating
 * period of first region, strip and second region.
 */
#include "ui/region/RegionGeometry.h"

#include "ui/region/RegionLength.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui
{

double RegionGeometry::period() const
{
    return finiteLength(first) + finiteLength(strip) + finiteLength(second);
}

bool RegionGeometry::isFinite() const
{
    return std::isfinite(first) && std::isfinite(strip) && std::isfinite(second) && std::isfinite(tail);
}

double RegionGeometry::capacity(int slot) const
{
    return finiteLength(slot % 2 == 0 ? first : second);
}

double RegionGeometry::slotStart(int slot) const
{
    return period() * (slot / 2) + (slot % 2 == 0 ? 0 : finiteLength(first) + finiteLength(strip));
}

RegionGeometry::SlotPosition RegionGeometry::slotAt(double y) const
{
    const double length = period();
    if (length <= 0)
        return {};
    y = finiteLength(y);
    // Half the int range of pages, so that the slot number 2k + 1 still fits.
    const int page = std::clamp(flooredCount(y / length), 0, std::numeric_limits<int>::max() / 2 - 1);
    // With first 300, strip 20 and second 280 the period is 600: y = 950 is page 1 with r = 350,
    // so slot 3 at offset 30, while y = 910 lies in the strip and gives slot 3 at offset 0.
    const double r = y - page * length;
    if (r < finiteLength(first))
        return {2 * page, r};
    const double belowStrip = finiteLength(first) + finiteLength(strip);
    return {2 * page + 1, r < belowStrip ? 0 : r - belowStrip};
}

} // namespace zavelo::ui
