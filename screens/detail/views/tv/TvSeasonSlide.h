#pragma once

#include "screens/detail/SeasonPush.h"

#include <QHash>
#include <QRectF>
#include <optional>

// Where the pages of a season push stand: the arriving page waits a pane's width off to its edge (or transparent
// under Reduce Motion) until its slide starts, then both move by that width; the clip lets them show over the
// screen's margins only while they slide.

namespace zavelo::TvSeasonSlide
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

/// A push as the view runs it: the push, which push's slide has started, the height the container is held at
/// while pages swap, and each page's measured height.
struct Run {
    SeasonPush push;
    int startedToken = 0;
    std::optional<double> height;
    QHash<int, double> heights;

    /// The model shows new rows; answers whether a push starts. A push that starts holds the container at the
    /// height of the page going out (not at all when that page never measured itself); one that overtakes a
    /// running push keeps the height held.
    bool rowsArrived(const std::optional<QString> &seasonID,
                     const QList<Item> &episodes,
                     const QStringList &order,
                     qint64 pick);
    /// A page measured itself; answers true when this starts the current push's slide (the arriving page has
    /// its height), which the container's height follows.
    bool measured(int pageID, double height);
    /// The slide of the push with this token is over: its page going out leaves. An overtaken push's finish does
    /// nothing.
    void finish(int token);
    /// Held while a push runs, else the shown page's; none while unknown.
    std::optional<double> containerHeight() const;
};

} // namespace zavelo::TvSeasonSlide
