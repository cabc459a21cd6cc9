/*
 * Cuts a grid's rows into the slots of a paged scroll, or gives no plan. `planGrid` first rejects
 * inputs that cannot be paged, then walks the slots down from the grid's top and puts as many
 * whole rows into each as fit. At the end it either pads to the page or trims the last slot to its
 * rows. Whether a plan came out then decides the report to the scroll.
 */
#include "ui/region/RegionGridPlan.h"

#include "ui/region/RegionLength.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zavelo::ui
{

using RegionPaging::GridSlot;

double RegionGridInputs::headerBlock() const
{
    return hasHeader ? finiteLength(headerHeight) + finiteLength(headerGap) : 0;
}

double RegionGridPlan::height() const
{
    double total = lead;
    for (const GridSlot &slot : slots)
        total += slot.height + (slot.stripAfter ? strip : 0);
    return total;
}

std::optional<RegionGridPlan> planGrid(const RegionGeometry &geometry, const RegionGridInputs &grid)
{
    const int columns = std::max(grid.columns, 1);
    const double row = finiteLength(grid.rowHeight);
    const double spacing = finiteLength(grid.spacing);
    const double top = finiteLength(grid.top);
    const double header = grid.headerBlock();
    const double period = geometry.period();
    const auto rowsIn = [&](double length) {
        return RegionPaging::fit(length, row, spacing);
    };
    if (grid.count < 1 || row <= 0 || period <= 0 || !geometry.isFinite())
        return std::nullopt;
    if (!(top < geometry.first || grid.afterGrid) || geometry.first <= 0)
        return std::nullopt;
    if (rowsIn(geometry.first) < 1 || rowsIn(geometry.second) < 1)
        return std::nullopt;

    const auto start = geometry.slotAt(std::max(top, 0.0));
    RegionGridPlan plan;
    // For a top inside the strip the start is the region below it, and the lead bridges the
    // distance: with first 300 and strip 20, a top of 310 starts in slot 1 at 320 with a lead of
    // 10.
    plan.lead = std::max(geometry.slotStart(start.slot) - top, 0.0);
    plan.strip = geometry.strip;
    int slot = start.slot;
    double offset = start.offset;
    int placed = 0;
    bool headerPending = header > 0;
    while (placed < grid.count) {
        const double available = geometry.capacity(slot) - offset;
        const double room = headerPending ? available - header : available;
        const int rows = room > 0 ? rowsIn(room) : 0;
        GridSlot next{slot, placed, placed, available, false, slot % 2 == 0};
        if (rows >= 1) {
            // Rows and columns can each be large, so their product is taken in 64 bits and cut to
            // the cells left before it becomes an int.
            const qint64 cells = std::min<qint64>(grid.count - placed, qint64(rows) * columns);
            next.itemsEnd = placed + int(cells);
            next.hasHeader = headerPending;
            placed = next.itemsEnd;
            headerPending = false;
        } else if (offset == 0) {
            // Both regions were checked to take a row, so an untouched slot fails only when the
            // pending header leaves no room for one. A starting slot already partly used by
            // content above may stay empty instead; it is kept as blank height and the header
            // moves on.
            return std::nullopt;
        }
        plan.slots.append(next);
        // A grid so far down that its slots run past the int range has no plan to give.
        if (placed < grid.count && slot == std::numeric_limits<int>::max())
            return std::nullopt;
        ++slot;
        offset = 0;
    }

    GridSlot &last = plan.slots.last();
    if (grid.padsToPage) {
        // The empty slot carries the height of the region below, so that whatever follows the grid
        // starts on a new page.
        if (last.slot % 2 == 0)
            plan.slots.append(GridSlot{last.slot + 1, placed, placed, geometry.second, false, false});
    } else {
        // Rounds up to whole rows: 7 cells in 3 columns are 3 rows, and with a row height of 100
        // and a spacing of 10 they take 320, plus the header if it is in this slot.
        const int rows = (last.itemCount() + columns - 1) / columns;
        last.height = (last.hasHeader ? header : 0) + rows * row + std::max(rows - 1, 0) * spacing;
        last.stripAfter = false;
    }
    return plan;
}

RegionGridReport gridReport(const RegionGridInputs &grid, bool planned)
{
    if (planned)
        return RegionGridReport::slotted;
    if (grid.count >= 1 && finiteLength(grid.rowHeight) > 0)
        return RegionGridReport::continuous;
    return RegionGridReport::none;
}

} // namespace zavelo::ui
