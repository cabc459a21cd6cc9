/*
 * Computes where the two pages of a season push stand and how high their container is held. `Run`
 * carries the state: `rowsArrived` may start a push, `measured` for the arriving page marks it as
 * started, and `finish` drops the outgoing page. Offset and opacity depend on whether the started
 * token equals the push's own, so they switch straight from start to end values and hold nothing
 * in between.
 */
#include "screens/detail/views/tv/TvSeasonSlide.h"

namespace zavelo::TvSeasonSlide
{

QRectF pushClip(QSizeF size, const std::optional<PaneEdges> &edges, double paneWidth)
{
    if (edges)
        return {-edges->left, 0, edges->left + size.width() + edges->right, size.height()};
    return {-paneWidth, -size.height(), size.width() + 2 * paneWidth, 3 * size.height()};
}

double pageOffset(const SeasonPush &push, int pageID, const Motion &motion)
{
    if (motion.reduceMotion || !push.outgoing)
        return 0;
    // The inequality flips the side for right-to-left layouts. With width 1000 and margin 50 the
    // distance is 1100: a trailing arrival in left-to-right waits at 1100 and the outgoing page
    // ends at -1100.
    const bool fromRight = (push.arrival == SeasonPush::Edge::trailing) != motion.rightToLeft;
    const double distance = (motion.width + 2 * motion.margin) * (fromRight ? 1 : -1);
    const bool started = motion.startedToken == push.token;
    if (pageID == push.shown.id)
        return started ? 0 : distance;
    return started ? -distance : 0;
}

double pageOpacity(const SeasonPush &push, int pageID, const Motion &motion)
{
    if (!motion.reduceMotion || !push.outgoing)
        return 1;
    const bool started = motion.startedToken == push.token;
    if (pageID == push.shown.id)
        return started ? 1 : 0;
    return started ? 0 : 1;
}

bool Run::rowsArrived(const std::optional<QString> &seasonID,
                      const QList<Item> &episodes,
                      const QStringList &order,
                      qint64 pick)
{
    const bool wasPushing = push.outgoing.has_value();
    if (push.update(seasonID, episodes, order, pick)) {
        if (!wasPushing)
            height =
                heights.contains(push.outgoing->id) ? std::optional(heights.value(push.outgoing->id)) : std::nullopt;
        return true;
    }
    if (!push.outgoing)
        height.reset();
    return false;
}

bool Run::measured(int pageID, double measuredHeight)
{
    heights.insert(pageID, measuredHeight);
    if (!push.outgoing || pageID != push.shown.id)
        return false;
    height = measuredHeight;
    // A later measurement of the arriving page still updates the held height, but must not start
    // the same slide twice.
    if (startedToken == push.token)
        return false;
    startedToken = push.token;
    return true;
}

void Run::finish(int token)
{
    if (push.token != token || !push.outgoing)
        return;
    push.outgoing.reset();
    height.reset();
    // Both values are read before the clear, and an unmeasured page stays absent instead of being
    // stored as height 0.
    const double shown = heights.value(push.shown.id);
    const bool measured = heights.contains(push.shown.id);
    heights.clear();
    if (measured)
        heights.insert(push.shown.id, shown);
}

std::optional<double> Run::containerHeight() const
{
    if (push.outgoing)
        return height;
    if (heights.contains(push.shown.id))
        return heights.value(push.shown.id);
    return std::nullopt;
}

} // namespace zavelo::TvSeasonSlide
