/*
 * Asks the server for the rows that change as people watch: items to resume, next episodes and
 * newest additions. Each public operation builds query items, waits for one or more GET answers
 * and hands the records to `convertItems`, directly or through `getUserItems`. A failed request
 * comes back as its error, except that `fetchLatest` may settle for the pages already read.
 * `fetchLatest` first picks a route by library kind: shows are read page by page as episodes,
 * movies and the two video kinds with a single request, and other kinds without one.
 */
#include "server/library/FreshRequests.h"

namespace zavelo::FreshRequests
{

using namespace Qt::StringLiterals;
using namespace LibraryRequests;

namespace
{

/// Episodes per request of the newest-episode reading, the series that end it early, and its most requests.
constexpr qint64 latestEpisodePage = 60;
constexpr qsizetype latestSeriesEnough = 20;
// Together with the page size this caps one reading at 3 × 60 = 180 episode records.
constexpr qint64 latestEpisodePages = 3;

/// The server type of the fresh items of a library that is not a show library; none for kinds without them.
std::optional<QString> latestType(const LibraryKind &kind)
{
    switch (kind.kind()) {
    case LibraryKind::Kind::movies:
        return u"Movie"_s;
    case LibraryKind::Kind::homeVideos:
        return u"Video"_s;
    case LibraryKind::Kind::musicVideos:
        return u"MusicVideo"_s;
    // `fetchLatest` takes the episode route for shows before asking for a type, so shows need none
    // here.
    case LibraryKind::Kind::shows:
    case LibraryKind::Kind::liveTV:
    case LibraryKind::Kind::other:
        return std::nullopt;
    }
    return std::nullopt;
}

// Ties on the creation date are settled by name, so the sort keys and the sort orders are lists of
// two that pair up by position. The parameters are values because a coroutine can still be
// suspended when the caller's own arguments are gone.
Task<Result<QList<Item>>> fetchLatestOfType(Client self, QString libraryID, QString type)
{
    const QueryItems query{{u"ParentId"_s, libraryID},
                           {u"Recursive"_s, u"true"_s},
                           {u"IncludeItemTypes"_s, type},
                           {u"CollapseBoxSetItems"_s, u"false"_s},
                           {u"SortBy"_s, u"DateCreated,SortName"_s},
                           {u"SortOrder"_s, u"Descending,Ascending"_s},
                           {u"Limit"_s, u"20"_s},
                           {u"Fields"_s, u"Overview,DateCreated"_s}};
    const auto items = co_await getUserItems(self, u"/Items"_s, query);
    co_return items;
}

Task<Result<WireItems>> fetchLatestEpisodePage(Client self, QString libraryID, qint64 pageNumber)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // The window starts at page number times page size: page 0 at 0, page 1 at 60, page 2 at 120.
    // Episodes added at the same moment come with the highest season first, then the highest
    // episode number.
    const QueryItems query{{u"ParentId"_s, libraryID},
                           {u"Recursive"_s, u"true"_s},
                           {u"IncludeItemTypes"_s, u"Episode"_s},
                           {u"IsMissing"_s, u"false"_s},
                           {u"SortBy"_s, u"DateCreated,ParentIndexNumber,IndexNumber"_s},
                           {u"SortOrder"_s, u"Descending,Descending,Descending"_s},
                           {u"StartIndex"_s, decimal(pageNumber * latestEpisodePage)},
                           {u"Limit"_s, decimal(latestEpisodePage)},
                           {u"Fields"_s, u"Overview,DateCreated"_s}};
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, u"/Items"_s), query);
    co_return answer;
}

/// The newest episodes of a show library, read in pages until enough series have shown up.
Task<Result<QList<Item>>> fetchLatestEpisodes(Client self, QString libraryID, bool strict)
{
    QList<Item> episodes;
    QSet<QString> series;
    for (qint64 pageNumber = 0; pageNumber < latestEpisodePages; ++pageNumber) {
        const auto answer = co_await fetchLatestEpisodePage(self, libraryID, pageNumber);
        // An unauthorized answer is passed on from any page, even when not strict, so that a lost
        // sign-in does not look like a short list.
        if (!answer) {
            // A later page may fail quietly: the newest episodes are already in hand.
            if (pageNumber == 0 || strict || answer.error() == ZaveloError::unauthorized())
                co_return answer.error();
            co_return episodes;
        }
        for (auto &item : convertItems(answer->items)) {
            // An episode without a series id is kept in the list but does not count towards the
            // series that end the reading.
            if (item.seriesID)
                series.insert(*item.seriesID);
            episodes.append(std::move(item));
        }
        // The server's record count is compared, not the converted one: a full page of 60 from
        // which `convertItems` drops two is still full, and more may follow. Reaching 20 series
        // stops further requests but does not shorten the list.
        if (answer->items.size() < latestEpisodePage || series.size() >= latestSeriesEnough)
            break;
    }
    co_return episodes;
}

} // namespace

Task<Result<QList<Item>>> getNextUp(Client self, std::optional<QString> libraryID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // This endpoint takes the user as a query item, so the path is not built with `usersPath`.
    QueryItems query{{u"UserId"_s, *userID}, {u"Fields"_s, u"Overview"_s}};
    if (libraryID)
        query.append({u"ParentId"_s, *libraryID});
    const auto answer = co_await getWire<WireItems>(self, u"/Shows/NextUp"_s, std::move(query));
    if (!answer)
        co_return answer.error();
    co_return convertItems(answer->items);
}

Task<Result<QList<Item>>> getResumeItems(Client self, std::optional<QString> libraryID)
{
    QueryItems query{{u"MediaTypes"_s, u"Video"_s}, {u"Fields"_s, u"Overview"_s}};
    if (libraryID)
        query.append({u"ParentId"_s, *libraryID});
    const auto items = co_await getUserItems(self, u"/Items/Resume"_s, std::move(query));
    co_return items;
}

// Uses the same endpoint as `getNextUp`, narrowed to one series and one record. The cutoff at the
// start of 1970 keeps a series last watched long ago from being left out.
Task<Result<QList<Item>>> fetchNextEpisode(Client self, QString seriesID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    const QueryItems query{{u"UserId"_s, *userID},
                           {u"SeriesId"_s, seriesID},
                           {u"Fields"_s, u"Overview"_s},
                           {u"Limit"_s, u"1"_s},
                           {u"NextUpDateCutoff"_s, u"1970-01-01T00:00:00Z"_s}};
    const auto answer = co_await getWire<WireItems>(self, u"/Shows/NextUp"_s, query);
    if (!answer)
        co_return answer.error();
    co_return convertItems(answer->items);
}

// `strict` matters for shows alone, since the other kinds need at most one request.
Task<Result<QList<Item>>> fetchLatest(Client self, QString libraryID, LibraryKind kind, bool strict)
{
    if (kind == LibraryKind::shows()) {
        const auto episodes = co_await fetchLatestEpisodes(self, libraryID, strict);
        co_return episodes;
    }
    const auto type = latestType(kind);
    // A kind without newest items gives an empty success, which a caller cannot tell from a
    // library with nothing in it.
    if (!type)
        co_return QList<Item>();
    const auto items = co_await fetchLatestOfType(self, libraryID, *type);
    co_return items;
}

} // namespace zavelo::FreshRequests
