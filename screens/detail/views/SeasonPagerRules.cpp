/*
 * Works out, from the values passed in and without keeping state, how the season pager moves.
 * selectionMotion picks how a new selection is shown, pagerTopInset and grownMoveHeight place the
 * pages and size the pager while a PagerMove is under way, and pagerSettle turns that move into a
 * resting page, a scroll and perhaps a selection.
 */
#include "screens/detail/views/SeasonPagerRules.h"

#include <algorithm>
#include <cmath>

namespace zavelo
{

double pagerTopInset(const std::optional<PagerMove> &move, const PageHeights &heights, const QString &pageID)
{
    if (!move || pageID == move->start)
        return 0;
    // An unmeasured page counts as tall as the start page, so shrink is 0 and the plain topOffset
    // applies.
    const double height = heights.value(pageID, move->startHeight);
    const double shrink = move->startHeight - height;
    // With startHeight 1000, a page of 400, maxY 900 and contentY 800, the page's end moves up by
    // 600 to 300, so aligned is 500: it replaces a topOffset of 450, while one of 550 stays.
    const double aligned = move->contentY - (move->maxY - shrink);
    return shrink > 0 && move->topOffset <= aligned ? aligned : move->topOffset;
}

double grownMoveHeight(const PagerMove &move, const QList<QString> &seasonIDs, const PageHeights &heights)
{
    QList<QString> candidates;
    const qsizetype start = seasonIDs.indexOf(move.start);
    if (start >= 0) {
        if (start > 0)
            candidates.append(seasonIDs.at(start - 1));
        if (start + 1 < seasonIDs.size())
            candidates.append(seasonIDs.at(start + 1));
    }
    if (move.target)
        candidates.append(*move.target);
    double height = std::max(heights.value(move.start, 0), move.height);
    for (const QString &id : candidates) {
        if (heights.contains(id))
            height = std::max(height, pagerTopInset(move, heights, id) + heights.value(id));
    }
    return std::max(height, 0.0);
}

PagerMotion selectionMotion(const std::optional<QString> &position,
                            const QString &selected,
                            const QList<QString> &seasonIDs,
                            bool reduceMotion)
{
    if (!position || *position == selected)
        return PagerMotion::stay;
    if (reduceMotion || seasonIDs.isEmpty())
        return PagerMotion::crossfade;
    const qsizetype from = seasonIDs.indexOf(*position);
    const qsizetype to = seasonIDs.indexOf(selected);
    if (from < 0 || to < 0 || std::abs(from - to) > 1)
        return PagerMotion::crossfade;
    return PagerMotion::slide;
}

PagerSettle pagerSettle(const PagerMove &move,
                        const std::optional<QString> &position,
                        const PageHeights &heights,
                        double contentY,
                        double maxY,
                        const std::optional<QString> &selected)
{
    PagerSettle settle;
    settle.landing = position.value_or(move.start);
    // The inset of a page other than the start goes away at rest; scrolling back by topOffset
    // makes up for it.
    settle.lift = settle.landing == move.start ? 0 : -move.topOffset;
    const double landingHeight = heights.value(settle.landing, move.height);
    const double newMax = maxY - std::max(move.height - landingHeight, 0.0) + 0.5;
    // With maxY 900, a move height of 1000, a landing height of 400, contentY 800 and a lift of
    // -450, the target 350 exceeds newMax 300.5, so the scroll is animated.
    settle.animate = newMax < settle.lift + contentY;
    if (move.byGesture && selected != settle.landing)
        settle.select = settle.landing;
    return settle;
}

int wheelPageStep(double angleX, double angleY, double pixelX, double pixelY)
{
    const bool pixels = pixelX != 0 || pixelY != 0;
    const double x = pixels ? pixelX : angleX;
    const double y = pixels ? pixelY : angleY;
    // A tie counts as vertical, so a turn without any delta gives 0 and x is nonzero below.
    if (std::abs(x) <= std::abs(y))
        return 0;
    // Turning the wheel towards the left (a positive delta) shows what lies to the left.
    return x > 0 ? -1 : 1;
}

} // namespace zavelo
