#pragma once

#include "core/MediaSegment.h"
#include "core/Result.h"

#include <QList>

namespace zavelo
{

/// What the application model does with the answer to an item's intro and credits request.
struct SegmentAnswer {
    enum class Kind {
        /// The answer belongs to the session that still plays: hand it the segments.
        apply,
        /// The server rejected the access token: the same teardown as any unauthorized answer.
        rejectToken,
        /// Another session plays now, or the request failed for another reason.
        ignore,
    };

    Kind kind = Kind::ignore;
    /// The segments to hand over; empty unless `kind` is `apply`.
    QList<MediaSegment> segments;

    friend bool operator==(const SegmentAnswer &, const SegmentAnswer &) = default;

    /// `stillShown`: the session the request was made for is the one the player shows. A stale answer is dropped
    /// even when it is a rejection: the session it concerned has already gone.
    static SegmentAnswer decide(const Result<QList<MediaSegment>> &fetched, bool stillShown);
};

} // namespace zavelo
