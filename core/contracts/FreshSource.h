#pragma once

#include "core/Recommendation.h"
#include "core/contracts/ContinueWatchingSource.h"

namespace zavelo
{

/// Adds the newest additions of a library and the facts today's picks are chosen from.
class FreshSource : public ContinueWatchingSource
{
public:
    virtual Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString> seriesIDs) = 0;
    virtual Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind) = 0;
    /// With `strict` false, a failure after some results were read may answer those results instead.
    virtual Task<Result<QList<Item>>> fetchLatest(QString libraryID, LibraryKind kind, bool strict) = 0;
};

} // namespace zavelo
