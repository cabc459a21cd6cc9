/*
 * Arranges a row of cards around a vertical hinge and pages it sideways. shelfFold() moves the
 * hinge into the shelf's coordinates, planShelf() derives the card count per side from it, and
 * ShelfPaging works with such counts and page widths.
 */
#include "ui/region/ShelfPlan.h"

#include "ui/region/RegionLength.h"
#include "ui/region/RegionPaging.h"
#include "ui/region/RegionSnapping.h"

#include <algorithm>
#include <cmath>

namespace zavelo::ui
{

std::optional<ShelfFold> shelfFold(const std::optional<ZaveloFold> &fold, const std::optional<ShelfPlace> &place)
{
    if (!fold || fold->arrangement != ZaveloFold::Arrangement::sideBySide || !place)
        return std::nullopt;
    // A hinge at 400 over a shelf at 20 gives 380. One that starts before the shelf gives a
    // negative value, which planShelf() turns down.
    return ShelfFold{finiteLength(fold->start) - finiteLength(place->x), finiteLength(fold->length),
                     finiteLength(place->width)};
}

std::optional<ShelfPlan>
planShelf(const std::optional<ShelfFold> &fold, const std::optional<double> &cardWidth, double margin, double gap)
{
    if (!fold || !cardWidth || fold->first <= 0 || fold->strip <= 0)
        return std::nullopt;
    const double second = fold->width - fold->first - fold->strip;
    if (second <= 0)
        return std::nullopt;
    margin = finiteLength(margin);
    // The narrower side decides for both, so a full page has equal counts around the strip.
    const int perRegion = std::min(RegionPaging::fit(fold->first - margin, *cardWidth, gap),
                                   RegionPaging::fit(second - margin, *cardWidth, gap));
    if (perRegion < 1)
        return std::nullopt;
    return ShelfPlan{perRegion, fold->first, fold->strip, second, margin};
}

namespace ShelfPaging
{

QList<Page> pages(int count, int perRegion)
{
    QList<Page> result;
    if (count <= 0 || perRegion <= 0)
        return result;
    // The sums below can pass the range of int, so they are done in 64 bits.
    const qint64 k = perRegion;
    for (qint64 s = 0; s < count; s += 2 * k) {
        const int middle = int(std::min<qint64>(s + k, count));
        // Seven cards at 2 per region give 0–2 and 2–4, then 4–6 and 6–7. With five cards the last
        // page's second range is empty.
        result.append(Page{int(s), middle, middle, int(std::min<qint64>(s + 2 * k, count))});
    }
    return result;
}

double target(double page, double offset, double proposedX, double contentWidth, double velocity, bool assistive)
{
    page = finiteLength(page);
    if (assistive || page <= 0)
        return proposedX;
    const double r = finiteLength(contentWidth) / page;
    const int pages = roundedCount(r);
    if (pages < 1 || page * std::abs(r - pages) > 1)
        return proposedX;
    return page * RegionSnapping::pageFor(page, offset, proposedX, velocity, pages);
}

} // namespace ShelfPaging

} // namespace zavelo::ui
