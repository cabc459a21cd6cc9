/*
 * Computes the clip, offset and opacity of the two pages of a season push from the values passed
 * in.
 */
#include "screens/detail/views/SeasonSlide.h"

namespace zavelo::SeasonSlide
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
    // Right-to-left layout swaps the sides: a trailing arrival comes from the right in
    // left-to-right layout and from the left otherwise.
    const bool fromRight = (push.arrival == SeasonPush::Edge::trailing) != motion.rightToLeft;
    const double distance = (motion.width + 2 * motion.margin) * (fromRight ? 1 : -1);
    // Until the tokens match, the arriving page waits at distance; with width 400 and margin 20
    // that is 440 or -440.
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

} // namespace zavelo::SeasonSlide
