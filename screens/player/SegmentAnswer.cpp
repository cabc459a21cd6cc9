/*
 * Turns a finished segments request into one action, testing for staleness before it looks at the
 * result; only a success carries segments.
 */
#include "screens/player/SegmentAnswer.h"

namespace zavelo
{

SegmentAnswer SegmentAnswer::decide(const Result<QList<MediaSegment>> &fetched, bool stillShown)
{
    if (!stillShown)
        return {};
    if (!fetched)
        return {fetched.error().kind() == ZaveloError::Kind::unauthorized ? Kind::rejectToken : Kind::ignore, {}};
    return {Kind::apply, fetched.value()};
}

} // namespace zavelo
