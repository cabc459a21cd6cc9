/*
 * Gathers titles that recommendations can be drawn from. Played, top rated and series titles go
 * through `fetchTitles`, which converts each record to an item together with its genre ids and
 * rating. The server's own movie groups take a separate endpoint and carry plain items. Input that
 * leaves nothing to ask for gives an empty success before any request is made.
 */
#include "server/library/RecommendationRequests.h"

#include "server/wire/MovieRecommendation.h"
#include "server/wire/WireConversion.h"

namespace zavelo::RecommendationRequests
{

using namespace Qt::StringLiterals;
using namespace LibraryRequests;

namespace
{

RecommendationTitle makeTitle(Item item, const Wire::Item &record)
{
    RecommendationTitle title;
    title.item = std::move(item);
    // A record without a genre list gives a title with no genre ids, not a failure.
    for (const auto &genre : record.genreItems.value_or(QList<Wire::Genre>()))
        title.genreIDs.append(genre.id);
    title.communityRating = record.communityRating;
    return title;
}

// Drops the same records as `convertItems`, but works on the record and its item side by side,
// because the genre ids and the rating are taken from the record.
QList<RecommendationTitle> convertTitles(const QList<Wire::Item> &records)
{
    QList<RecommendationTitle> titles;
    for (const auto &record : records) {
        if (auto item = makeItem(record))
            titles.append(makeTitle(std::move(*item), record));
    }
    return titles;
}

/// The server type of a library's titles for the recently played and the top rated lists.
std::optional<QString> titleType(const LibraryKind &kind, bool recentlyPlayed)
{
    switch (kind.kind()) {
    case LibraryKind::Kind::movies:
        return u"Movie"_s;
    case LibraryKind::Kind::shows:
        // Recently played shows are listed as episodes and top rated ones as whole series, so
        // callers must expect either type from a show library. `fetchSeriesTitles` can read series
        // by their ids.
        return recentlyPlayed ? u"Episode"_s : u"Series"_s;
    case LibraryKind::Kind::homeVideos:
        return u"Video"_s;
    case LibraryKind::Kind::musicVideos:
        return u"MusicVideo"_s;
    case LibraryKind::Kind::liveTV:
    case LibraryKind::Kind::other:
        return std::nullopt;
    }
    return std::nullopt;
}

// The counterpart of `getUserItems` for titles: the same path and error handling, with
// `convertTitles` at the end.
Task<Result<QList<RecommendationTitle>>> fetchTitles(Client self, QString rest, QueryItems query)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, rest), std::move(query));
    if (!answer)
        co_return answer.error();
    co_return convertTitles(answer->items);
}

} // namespace

// `recentlyPlayed` switches the item type, the played filter and the sort key together. For a show
// library, true asks for played episodes by play date and false for unplayed series by community
// rating, both descending.
Task<Result<QList<RecommendationTitle>>> fetchPlayedTitles(Client self,
                                                           QString libraryID,
                                                           LibraryKind kind,
                                                           QList<QString> genreIDs,
                                                           qint64 limit,
                                                           bool recentlyPlayed)
{
    const auto type = titleType(kind, recentlyPlayed);
    if (!type)
        co_return QList<RecommendationTitle>();
    QueryItems query{{u"ParentId"_s, libraryID},
                     {u"Recursive"_s, u"true"_s},
                     {u"IncludeItemTypes"_s, *type},
                     {u"IsPlayed"_s, recentlyPlayed ? u"true"_s : u"false"_s},
                     {u"IsMissing"_s, u"false"_s},
                     {u"SortBy"_s, recentlyPlayed ? u"DatePlayed"_s : u"CommunityRating"_s},
                     {u"SortOrder"_s, u"Descending"_s},
                     {u"Fields"_s, u"Overview,Genres"_s},
                     {u"Limit"_s, decimal(limit)}};
    // The genre filter is added whenever ids are given, for recently played titles too. Two ids go
    // out as one value joined by a comma.
    if (!genreIDs.isEmpty())
        query.append({u"GenreIds"_s, QStringList(genreIDs).join(u',')});
    const auto titles = co_await fetchTitles(self, u"/Items"_s, std::move(query));
    co_return titles;
}

Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(Client self, QList<QString> seriesIDs)
{
    if (seriesIDs.isEmpty())
        co_return QList<RecommendationTitle>();
    // The limit equals the number of ids, so three ids ask for at most three series. No sort is
    // requested: callers must match titles by id, not by their place in `seriesIDs`.
    const QueryItems query{{u"Ids"_s, QStringList(seriesIDs).join(u',')},
                           {u"IncludeItemTypes"_s, u"Series"_s},
                           {u"Fields"_s, u"Overview,Genres"_s},
                           {u"Limit"_s, decimal(seriesIDs.size())}};
    const auto titles = co_await fetchTitles(self, u"/Items"_s, query);
    co_return titles;
}

// Asks for one category of up to 20 movies. The user id goes into the query here, not into the
// path.
Task<Result<QList<MovieRecommendation>>> fetchRecommendations(Client self, QString libraryID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // The server binds "userId" in either case; this endpoint is documented with the lower-case name.
    const QueryItems query{{u"userId"_s, *userID},
                           {u"ParentId"_s, libraryID},
                           {u"CategoryLimit"_s, u"1"_s},
                           {u"ItemLimit"_s, u"20"_s},
                           {u"Fields"_s, u"Overview"_s}};
    const auto answer = co_await getWire<QList<Wire::MovieRecommendation>>(self, u"/Movies/Recommendations"_s, query);
    if (!answer)
        co_return answer.error();
    QList<MovieRecommendation> groups;
    groups.reserve(answer->size());
    // A group stays in the result even when `convertItems` drops all its records; its item list is
    // then empty.
    for (const auto &group : *answer)
        groups.append({group.baselineItemName, group.recommendationType, convertItems(group.items)});
    co_return groups;
}

} // namespace zavelo::RecommendationRequests
