#pragma once

#include "ui/region/RegionPaging.h"

#include <optional>

namespace zavelo::ui
{

/// What a grid inside a paged scroll knows when it cuts its rows into regions.
struct RegionGridInputs {
    int count = 0;
    /// Cells per row; fewer than 1 counts as 1.
    int columns = 1;
    /// Between two rows.
    double spacing = 0;
    /// Between the header and the first row.
    double headerGap = 0;
    bool hasHeader = false;
    /// When the last row ends above the strip, the grid also fills the strip and the region below it.
    bool padsToPage = true;
    /// The grid follows another paged grid and may begin below the first region of the first page.
    bool afterGrid = false;
    /// The measured heights: one row (the greater of the probe row and the tallest cell shown), the header, and
    /// the grid's top in the scroll's content.
    double rowHeight = 0;
    double headerHeight = 0;
    double top = 0;

    /// The header's height with its gap; 0 without a header.
    double headerBlock() const;
};

/// A grid's rows placed into region slots, so that no row straddles the strip.
struct RegionGridPlan {
    /// Empty space before the first slot: positive only when the grid begins inside a strip.
    double lead = 0;
    QList<RegionPaging::GridSlot> slots;
    double strip = 0;

    /// The height of the paged grid: the lead, every slot, and the strips after them.
    double height() const;

    friend bool operator==(const RegionGridPlan &, const RegionGridPlan &) = default;
};

/// The plan of a grid in a geometry; none when a region cannot take a row (with the header, where it goes), or
/// when the grid does not begin in the first region of the first page and does not follow another grid.
std::optional<RegionGridPlan> planGrid(const RegionGeometry &geometry, const RegionGridInputs &grid);

/// What a grid tells the scroll around it.
enum class RegionGridReport { none, slotted, continuous };

/// A grid with a plan shows slotted content; one with cells and a row height but no plan must scroll freely;
/// before its first measurement it says nothing.
RegionGridReport gridReport(const RegionGridInputs &grid, bool planned);

} // namespace zavelo::ui
