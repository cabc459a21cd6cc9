#pragma once

#include "ui/layout/ZaveloFold.h"

#include <QList>
#include <optional>

namespace zavelo::ui
{

/// Where a shelf lies: its leading edge in the scroll around it, and its width.
struct ShelfPlace {
    double x = 0;
    double width = 0;
    friend bool operator==(const ShelfPlace &, const ShelfPlace &) = default;
};

/// One page of a shelf crossed by a vertical hinge: `perRegion` cards before the strip and as many after it,
/// `margin` kept free between the cards and the strip. A new plan starts the shelf again at its first page.
struct ShelfPlan {
    int perRegion = 1;
    double first = 0;
    double strip = 0;
    double second = 0;
    double margin = 0;

    double pageWidth() const
    {
        return first + strip + second;
    }
    friend bool operator==(const ShelfPlan &, const ShelfPlan &) = default;
};

/// The part of a side-by-side fold's hinge that crosses a shelf, in the shelf's coordinates.
struct ShelfFold {
    double first = 0;
    double strip = 0;
    double width = 0;
};

/// The hinge across a shelf at `place`; none without a side-by-side fold or a measured place.
std::optional<ShelfFold> shelfFold(const std::optional<ZaveloFold> &fold, const std::optional<ShelfPlace> &place);

/// The plan of a shelf: none until a card is measured, when the hinge does not cross the shelf, or when a card
/// does not fit beside the strip (`margin` away from it) on either side.
std::optional<ShelfPlan>
planShelf(const std::optional<ShelfFold> &fold, const std::optional<double> &cardWidth, double margin, double gap);

namespace ShelfPaging
{

/// The cards of one page: `firstBegin` up to `firstEnd` before the strip, `secondBegin` up to `secondEnd` after.
struct Page {
    int firstBegin = 0;
    int firstEnd = 0;
    int secondBegin = 0;
    int secondEnd = 0;
    friend bool operator==(const Page &, const Page &) = default;
};

/// `count` cards cut into pages of `perRegion` cards on each side of the strip; only the last page is short.
QList<Page> pages(int count, int perRegion);

/// Where a sideways gesture proposing to rest at `proposedX` with `velocity` rests on a row of pages `page` wide
/// and `contentWidth` long, the row being at `offset`: on a page, a fling at most one page on. The proposal stays
/// while an assistive technology moves the row or when the content is not a whole number of pages.
double target(double page, double offset, double proposedX, double contentWidth, double velocity, bool assistive);

} // namespace ShelfPaging

} // namespace zavelo::ui
