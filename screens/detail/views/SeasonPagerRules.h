#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace zavelo
{

/// A move of the compact season pager under way: where it started, and the page geometry then.
struct PagerMove {
    /// The page the pager rested on.
    QString start;
    /// How far the page was scrolled past the pager's top.
    double topOffset = 0;
    /// The pager's height, frozen for the move; it only grows.
    double height = 0;
    /// The page's content offset and its largest offset.
    double contentY = 0;
    double maxY = 0;
    /// The start page's measured height, 0 when not measured.
    double startHeight = 0;
    /// The page a programmatic move goes to.
    std::optional<QString> target;
    /// The user dragged the pager during the move.
    bool byGesture = false;

    friend bool operator==(const PagerMove &, const PagerMove &) = default;
};

/// Measured content heights of the pager's pages, by season id.
using PageHeights = QHash<QString, double>;

/// How far a page sits below the pager's top during a move: a neighbour is pushed down by as much as the page is
/// scrolled into the start page, so that its first rows appear where the user looks; a neighbour shorter than the
/// start page near the page's end lines up with where the page will end instead.
double pagerTopInset(const std::optional<PagerMove> &move, const PageHeights &heights, const QString &pageID);

/// The move's height grown to hold the start page, its neighbours and the target, each below its top inset.
double grownMoveHeight(const PagerMove &move, const QList<QString> &seasonIDs, const PageHeights &heights);

/// What a new selection of the model does to the pager.
enum class PagerMotion {
    /// The pager is already there (a running crossfade ends).
    stay,
    /// An adjacent season slides in.
    slide,
    /// Any other season, or any season with reduced motion, fades through.
    crossfade,
};
PagerMotion selectionMotion(const std::optional<QString> &position,
                            const QString &selected,
                            const QList<QString> &seasonIDs,
                            bool reduceMotion);

/// Where a move comes to rest and what resting there does.
struct PagerSettle {
    QString landing;
    /// How far the page scrolls to show the pager's top (0 or less).
    double lift = 0;
    /// Whether the page's scroll is animated: it is when the page's end would otherwise jump.
    bool animate = false;
    /// The season the model is asked to select as swiped; none when the move was not a swipe or the model has it.
    std::optional<QString> select;

    friend bool operator==(const PagerSettle &, const PagerSettle &) = default;
};
PagerSettle pagerSettle(const PagerMove &move,
                        const std::optional<QString> &position,
                        const PageHeights &heights,
                        double contentY,
                        double maxY,
                        const std::optional<QString> &selected);

/// The page step of a wheel turn over the pager: -1 to the previous page, 1 to the next, 0 when the turn is
/// mostly vertical (it scrolls the page instead). Pixel deltas of a trackpad count over the wheel's angle.
int wheelPageStep(double angleX, double angleY, double pixelX, double pixelY);

} // namespace zavelo
