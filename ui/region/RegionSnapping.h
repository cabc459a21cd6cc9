#pragma once

#include "ui/region/RegionGeometry.h"

#include <optional>

namespace zavelo::ui::RegionSnapping
{

/// Where a scroll paged around a horizontal hinge is: its content offset plus its top inset (0 at the top of the
/// content, negative while pulled down past it) and its content height.
struct ScrollPosition {
    double offset = 0;
    double inset = 0;
    double contentHeight = 0;

    double fromTop() const;
};

/// The content position a resting scroll moves to so that it rests at a page top; none when it already rests
/// within 1 point of one, is pulled down, or its content is not a whole number of pages.
std::optional<double> settleTarget(const RegionGeometry &geometry, const ScrollPosition &position);

/// Where a scroll gesture that proposes to come to rest at `proposedY` with vertical `velocity` rests instead:
/// at a page top, and a fling moves at most to the neighbouring page. The proposal stays when the content is
/// pulled down or not a whole number of pages.
double pagingTarget(const RegionGeometry &geometry, const ScrollPosition &position, double proposedY, double velocity);

/// The shared rule of both kinds of paging: `proposed` brought to a page of `page` points, `current` the offset
/// at the gesture's start, among `pages`; a fling (|velocity| ≥ 1) moves at most to the neighbouring page, or
/// from between two pages to one of them.
int pageFor(double page, double current, double proposed, double velocity, int pages);

} // namespace zavelo::ui::RegionSnapping
