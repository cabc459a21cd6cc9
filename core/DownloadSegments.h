#pragma once

#include "core/MediaSegment.h"
#include "core/Result.h"

namespace zavelo::DownloadSegments
{

/// The segments kept with a download: a failed lookup keeps none, so the title still downloads, except a rejected
/// sign-in, which stops the planning.
inline Result<QList<MediaSegment>> resolve(const Result<QList<MediaSegment>> &lookup)
{
    if (lookup.ok() || lookup.error() == ZaveloError::unauthorized())
        return lookup;
    return QList<MediaSegment>{};
}

} // namespace zavelo::DownloadSegments
