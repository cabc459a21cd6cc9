/*
 * Brings a scroll paged around a hinge to a page top, both at rest and when a gesture is about to
 * end. The two entry points measure from the top of the content, take the geometry's tail off the
 * content height and decline unless the remainder is a whole number of periods. The gesture path
 * leaves the choice of page to pageFor(), which the shelf's sideways paging shares. Nothing is
 * kept between calls.
 */
#include "ui/region/RegionSnapping.h"

#include "ui/region/RegionLength.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui::RegionSnapping
{

namespace
{

/// The number of pages of a content, when it is a whole number of them within 1 point.
std::optional<int> wholePages(double content, double page)
{
    const double n = content / page;
    const int pages = roundedCount(n);
    // The deviation is scaled back to points, so the tolerance stays the same for short and long
    // pages.
    if (pages < 1 || page * std::abs(n - pages) > regionPageTolerance)
        return std::nullopt;
    return pages;
}

} // namespace

double ScrollPosition::fromTop() const
{
    return finiteLength(offset) + finiteLength(inset);
}

std::optional<double> settleTarget(const RegionGeometry &geometry, const ScrollPosition &position)
{
    const double period = geometry.period();
    if (period <= 0)
        return std::nullopt;
    const double pos = position.fromTop();
    if (pos < -regionPageTolerance)
        return std::nullopt;
    const auto pages = wholePages(finiteLength(position.contentHeight) - finiteLength(geometry.tail), period);
    if (!pages)
        return std::nullopt;
    // With 3 pages of 800 points, position 1300 rounds to page 2 and settles at 1600.
    const int target = std::min(std::max(*pages - 1, 0), std::max(roundedCount(pos / period), 0));
    if (period * std::abs(pos / period - target) <= regionPageTolerance)
        return std::nullopt;
    return period * target;
}

int pageFor(double page, double current, double proposed, double velocity, int pages)
{
    double t = std::round(finiteLength(proposed) / page);
    if (std::abs(finiteLength(velocity)) >= 1) {
        double c = finiteLength(current) / page;
        // Without this, a fling from 800.5 on 800-point pages would be held between pages 1 and 2
        // and could not go back to page 0.
        if (page * std::abs(c - std::round(c)) <= regionPageTolerance)
            c = std::round(c);
        double lo = std::floor(c);
        double hi = std::ceil(c);
        if (lo == hi) {
            lo = c - 1;
            hi = c + 1;
        }
        // From 800 on 800-point pages, a fling proposing 3000 asks for page 4 but is held to page
        // 2.
        t = std::clamp(t, lo, hi);
    }
    if (t <= 0)
        return 0;
    return std::min(clampedCount(t), std::max(pages - 1, 0));
}

double pagingTarget(const RegionGeometry &geometry, const ScrollPosition &position, double proposedY, double velocity)
{
    const double pos = position.fromTop();
    const double period = geometry.period();
    if (pos < -regionPageTolerance || period <= 0)
        return proposedY;
    const auto pages = wholePages(finiteLength(position.contentHeight) - finiteLength(geometry.tail), period);
    if (!pages)
        return proposedY;
    return period * pageFor(period, pos, proposedY, velocity, *pages);
}

} // namespace zavelo::ui::RegionSnapping
