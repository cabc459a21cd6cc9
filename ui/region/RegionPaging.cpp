/*
 * Places stacked items and counts grid rows so that content keeps clear of the hinge strip.
 * `place` checks that paging is possible at all, falling back to `stackPlain` if not, and then
 * fills slots from the top in one pass, tracking the current slot and the height used in it. It
 * never goes back to an earlier slot, so the items keep their order.
 */
#include "ui/region/RegionPaging.h"

#include "ui/region/RegionLength.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui::RegionPaging
{

namespace
{

bool allFinite(const QList<double> &lengths)
{
    return std::all_of(lengths.begin(), lengths.end(), [](double length) {
        return std::isfinite(length);
    });
}

} // namespace

Placement stackPlain(const QList<double> &heights, double spacing)
{
    spacing = finiteLength(spacing);
    Placement placement;
    double y = 0;
    for (const double height : heights) {
        if (!placement.positions.isEmpty())
            y += spacing;
        placement.positions.append(y);
        y += finiteLength(height);
    }
    placement.height = y;
    return placement;
}

Placement place(const QList<double> &heights, const std::optional<RegionGeometry> &geometry, double spacing)
{
    if (!geometry || !geometry->isFinite() || !std::isfinite(spacing) || !allFinite(heights))
        return stackPlain(heights, spacing);
    const RegionGeometry &g = *geometry;
    const double period = g.period();
    if (heights.isEmpty())
        return {{}, 0, true};
    if (period <= 0)
        return stackPlain(heights, spacing);
    const double largest = std::max(g.first, g.second);
    const bool anyTooTall = std::any_of(heights.begin(), heights.end(), [&](double h) {
        return h > largest + regionTolerance;
    });
    if (anyTooTall)
        return stackPlain(heights, spacing);

    Placement placement{{}, 0, true};
    int slot = 0;
    double used = 0;
    for (const double h : heights) {
        double gap = 0;
        if (used != 0) {
            // With first 300, strip 20, second 280 and spacing 10, heights of 200 and 150 need 360
            // together, so the second item moves to slot 1 at 320. Spacing is dropped at the top
            // of a slot.
            if (spacing + used + h > g.capacity(slot) + regionTolerance) {
                ++slot;
                used = 0;
            } else {
                gap = spacing;
            }
        }
        // An item that does not fit the smaller region skips it.
        const int before = slot;
        // This ends because the check above made sure each height fits the larger region, and the
        // two regions alternate.
        while (h > g.capacity(slot) + regionTolerance)
            ++slot;
        if (slot != before) {
            used = 0;
            gap = 0;
        }
        placement.positions.append(g.slotStart(slot) + used + gap);
        used += h + gap;
    }
    // The last page counts in full even when only its first region is used: ending in slot 2 gives
    // two periods.
    placement.height = period * (slot / 2 + 1);
    return placement;
}

int fit(double length, double item, double gap)
{
    length = finiteLength(length);
    item = finiteLength(item);
    gap = finiteLength(gap);
    if (item <= 0 || length <= 0)
        return 0;
    // n items have only n - 1 gaps, so one gap is added to the length: 320 with items of 100 and
    // gaps of 10 gives 330.01 / 110, so 3. The tolerance keeps a rounding error from losing an
    // exact fit.
    return std::max(flooredCount((length + gap + regionTolerance) / (item + gap)), 0);
}

QList<QList<GridSlot>> pages(const QList<GridSlot> &slots)
{
    QList<QList<GridSlot>> result;
    for (const GridSlot &slot : slots) {
        // Only the last page is compared, so the slots must arrive in ascending order for a page
        // to stay in one list.
        if (result.isEmpty() || result.last().first().page() != slot.page())
            result.append(QList<GridSlot>());
        result.last().append(slot);
    }
    return result;
}

} // namespace zavelo::ui::RegionPaging
