#pragma once

#include "core/MediaSegment.h"
#include "core/Result.h"
#include "core/async/Task.h"

namespace zavelo
{

class MediaSegmentSource
{
public:
    virtual ~MediaSegmentSource() = default;

    /// The item's intro and credits segments only.
    virtual Task<Result<QList<MediaSegment>>> fetchSegments(QString itemID) = 0;
};

} // namespace zavelo
