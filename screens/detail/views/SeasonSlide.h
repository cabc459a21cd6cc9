#pragma once

#include "screens/detail/SeasonPush.h"

#include <QRectF>
#include <optional>

// Where the pages of a season push stand: the arriving page waits a pane's width off to its edge (or transparent
// under Reduce Motion) until its slide starts, then both move by that width; the clip lets them show over the
// screen's margins only while they slide.

namespace zavelo::SeasonSlide
{

/// How far past the pane the clip reaches on each side.
struct PaneEdges {
    double left = 0;
    double right = 0;

    friend bool operator==(const PaneEdges &, const PaneEdges &) = default;
};

/// The clip of the episode pages, in the coordinates of a rectangle of `size` at the origin: with edges, the
/// rectangle widened by them; without, grown by `paneWidth` sideways and by its own height up and down, so that
/// nothing of the pages is cut.
QRectF pushClip(QSizeF size, const std::optional<PaneEdges> &edges, double paneWidth);

/// What the offset and opacity of a page depend on besides the push.
struct Motion {
    /// The container's width and the screen's horizontal margin: a page travels both margins and the width.
    double width = 0;
    double margin = 0;
    bool reduceMotion = false;
    bool rightToLeft = false;
    /// The token of the push whose slide has started.
    int startedToken = 0;
};

/// The horizontal offset of the page with that id.
double pageOffset(const SeasonPush &push, int pageID, const Motion &motion);
double pageOpacity(const SeasonPush &push, int pageID, const Motion &motion);

} // namespace zavelo::SeasonSlide
