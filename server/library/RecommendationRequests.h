#pragma once

// Candidates for the home screen's picks: recently played and top rated titles of a library, a set of series, and
// the server's own movie recommendation groups.

#include "core/Recommendation.h"
#include "server/library/LibraryRequests.h"

namespace zavelo::RecommendationRequests
{

using LibraryRequests::Client;

/// Recently played titles when `recentlyPlayed`, else the best rated unplayed ones within the genres (any genre
/// when empty). Nothing is asked for a library kind without such titles.
Task<Result<QList<RecommendationTitle>>> fetchPlayedTitles(Client self,
                                                           QString libraryID,
                                                           LibraryKind kind,
                                                           QList<QString> genreIDs,
                                                           qint64 limit,
                                                           bool recentlyPlayed);
Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(Client self, QList<QString> seriesIDs);
Task<Result<QList<MovieRecommendation>>> fetchRecommendations(Client self, QString libraryID);

} // namespace zavelo::RecommendationRequests
