#pragma once

#include "ui/region/RegionGeometry.h"

#include <QList>
#include <optional>

namespace zavelo::ui::RegionPaging
{

/// Where stacked items go: the top of each in the content, the total height and whether they were placed into
/// regions (slotted) rather than stacked plainly.
struct Placement {
    QList<double> positions;
    double height = 0;
    bool slotted = false;
    friend bool operator==(const Placement &, const Placement &) = default;
};

/// One region-sized slot of a paged grid: the cells `itemsBegin` up to (not including) `itemsEnd`, the height it
/// takes, whether the grid's header is drawn above its cells and whether an empty strip follows it.
struct GridSlot {
    int slot = 0;
    int itemsBegin = 0;
    int itemsEnd = 0;
    double height = 0;
    bool hasHeader = false;
    bool stripAfter = false;

    int page() const
    {
        return slot / 2;
    }
    int itemCount() const
    {
        return itemsEnd - itemsBegin;
    }
    friend bool operator==(const GridSlot &, const GridSlot &) = default;
};

/// Places items of `heights` so that none straddles the strip: an item that does not fit the rest of its slot
/// moves to the next slot that can take it, and the height is a whole number of pages. Without a geometry, or
/// when an item is taller than both regions, or a length is not a finite number, the items stack plainly.
Placement place(const QList<double> &heights, const std::optional<RegionGeometry> &geometry, double spacing);

/// The items one under the other, `spacing` apart.
Placement stackPlain(const QList<double> &heights, double spacing);

/// How many items of `item` points, `gap` apart, fit into `length` (overshooting it by up to 0.01 point).
int fit(double length, double item, double gap);

/// The slots cut into pages, in order.
QList<QList<GridSlot>> pages(const QList<GridSlot> &slots);

} // namespace zavelo::ui::RegionPaging
