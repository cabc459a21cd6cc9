// Libraries, item pages, folders, collections and genres; the other library operations hand over to server/library/.

#include "server/JellyfinClient.h"
#include "server/library/FolderTree.h"
#include "server/library/FreshRequests.h"
#include "server/library/LibraryRequests.h"
#include "server/library/RecommendationRequests.h"
#include "server/wire/Item.h"
#include "server/wire/Page.h"
#include "server/wire/View.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireConversion.h"

#include "core/FolderID.h"

#include <algorithm>

namespace zavelo
{

using namespace Qt::StringLiterals;
using namespace LibraryRequests;

namespace
{

/// The item types a library grid shows.
const QString gridTypes = u"Movie,Series,Video,MusicVideo"_s;

/// A server total past this is no real library: it must not size anything on our side.
constexpr qint64 largestTotal = 1'000'000;

/// The collection enumeration reads this many items per request.
constexpr qint64 enumerationPage = 500;

/// A member list is reused for this long, so the pages of one collection grid cost one library request.
constexpr double membersFreshSeconds = 5.0;

QString primarySortKey(LibrarySort sort)
{
    switch (sort) {
    case LibrarySort::title:
        return u"SortName"_s;
    case LibrarySort::dateAdded:
        return u"DateCreated"_s;
    case LibrarySort::releaseDate:
        return u"PremiereDate"_s;
    }
    // Reached only by a value outside the enum; such a value sorts by title.
    return u"SortName"_s;
}

// Chosen so that it differs from the primary key in every case: title sorts by SortName then
// DateCreated, the other two by their date and then SortName.
QString secondarySortKey(LibrarySort sort)
{
    return sort == LibrarySort::title ? u"DateCreated"_s : u"SortName"_s;
}

QString orderWord(LibrarySortOrder order)
{
    // Any value other than descending counts as ascending.
    return order == LibrarySortOrder::descending ? u"Descending"_s : u"Ascending"_s;
}

/// The server's total when it sent a believable one, else the records of this answer, dropped ones included.
qint64 totalOf(const WireItems &answer)
{
    // Clamped at both ends: -5 becomes 0 and 2,000,000 becomes 1,000,000, so callers can rely on a
    // total between these bounds.
    if (answer.totalRecordCount)
        return std::clamp<qint64>(*answer.totalRecordCount, 0, largestTotal);
    return answer.items.size();
}

/// Positions `startIndex` up to `startIndex + limit` of a list assembled here; out-of-range requests give no items.
Page<Item> slice(const QList<Item> &items, qint64 startIndex, qint64 limit)
{
    Page<Item> page;
    page.startIndex = startIndex;
    page.totalCount = items.size();
    // The start is checked against the size first, so the subtraction is positive and start plus
    // limit, which could overflow, is never computed. With 10 items, start 8 and limit 5 the
    // result is min(5, 2) = 2 items and a total of 10. A start of 10 gives no items but still the
    // total of 10.
    if (startIndex >= 0 && startIndex < items.size() && limit > 0)
        page.items = items.mid(startIndex, std::min<qint64>(limit, items.size() - startIndex));
    return page;
}

/// The server's file-system path of one item.
Task<Result<std::optional<QString>>> fetchItemPath(Client self, QString itemID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // Looks the item up through a list query filtered to one ID. The path has to be requested by
    // name in Fields.
    const QueryItems query{{u"Ids"_s, itemID}, {u"Fields"_s, u"Path"_s}};
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, u"/Items"_s), query);
    if (!answer)
        co_return answer.error();
    // An item the server does not list for this user is no error. The caller treats it like an
    // item without a path.
    if (answer->items.isEmpty())
        co_return std::optional<QString>();
    co_return answer->items.first().path;
}

/// Every episode below a library with its file path, each id once.
Task<Result<QList<Wire::Item>>> fetchFolderEpisodes(Client self, QString parentID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // Sends neither a start nor a limit: the folder tree is put together on this side and needs
    // all the episodes at once.
    const QueryItems query{{u"ParentId"_s, parentID},
                           {u"Recursive"_s, u"true"_s},
                           {u"IncludeItemTypes"_s, u"Episode"_s},
                           {u"SortBy"_s, u"SortName"_s},
                           {u"Fields"_s, u"Path,Overview,PremiereDate,DateCreated"_s}};
    // Not const, so that the loop below can move the records out instead of copying them.
    auto answer = co_await getWire<WireItems>(self, usersPath(*userID, u"/Items"_s), query);
    if (!answer)
        co_return answer.error();
    QList<Wire::Item> episodes;
    QSet<QString> seen;
    for (auto &record : answer->items) {
        // The first record with an ID wins, and the order of the server's answer is kept.
        if (seen.contains(record.id))
            continue;
        // The ID must be stored before the record is moved away in the next statement; afterwards
        // record.id could no longer be relied on.
        seen.insert(record.id);
        episodes.append(std::move(record));
    }
    co_return episodes;
}

/// A folder that the server lists itself: a library, a collection folder, a show or a season.
Task<Result<Page<Item>>> fetchServerFolderPage(Client self,
                                               QString folderID,
                                               LibrarySort sort,
                                               LibrarySortOrder order,
                                               qint64 startIndex,
                                               qint64 limit)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // IsFolder leads with a fixed direction, so folders and playable items stay in separate groups
    // whichever order the user picks.
    QStringList sortBy{u"IsFolder"_s, primarySortKey(sort)};
    QStringList sortOrder{u"Ascending"_s, orderWord(order)};
    // Names break ties unless they are the main key already. Both lists must grow together,
    // because keys and directions are matched by position. Date added, descending, gives
    // "IsFolder,DateCreated,SortName" with "Ascending,Descending,Ascending"; title, descending,
    // gives "IsFolder,SortName" with "Ascending,Descending".
    if (sortBy.last() != u"SortName"_s) {
        sortBy.append(u"SortName"_s);
        sortOrder.append(u"Ascending"_s);
    }
    // Recursive is false because a folder view shows direct children only. Turning off box set
    // collapsing keeps movies listed one by one rather than replaced by their collection.
    const QueryItems query{
        {u"UserId"_s, *userID},
        {u"ParentId"_s, folderID},
        {u"Recursive"_s, u"false"_s},
        {u"IncludeItemTypes"_s, u"Folder,CollectionFolder,Movie,Series,Video,MusicVideo,Season,Episode"_s},
        {u"CollapseBoxSetItems"_s, u"false"_s},
        {u"SortBy"_s, sortBy.join(u',')},
        {u"SortOrder"_s, sortOrder.join(u',')},
        {u"Fields"_s, u"Overview,ChildCount"_s},
        {u"StartIndex"_s, decimal(startIndex)},
        {u"Limit"_s, decimal(limit)},
    };
    const auto answer = co_await getWire<WireItems>(self, u"/Items"_s, query);
    if (!answer)
        co_return answer.error();
    // The items may be fewer than the records received, since the conversion can drop some. The
    // start is the requested one, not one confirmed by the server.
    co_return Page<Item>{convertItems(answer->items), startIndex, totalOf(*answer)};
}

// Chooses between two sources. An ID that FolderID cannot parse is listed by the server itself; a
// parsed one stands for a library plus folder names, and its content is derived from the file
// paths of the library's episodes.
Task<Result<Page<Item>>> fetchFolderPage(Client self,
                                         QString folderID,
                                         LibrarySort sort,
                                         LibrarySortOrder order,
                                         qint64 startIndex,
                                         qint64 limit)
{
    const auto folder = FolderID::parse(folderID);
    if (!folder) {
        const auto page = co_await fetchServerFolderPage(self, folderID, sort, order, startIndex, limit);
        co_return page;
    }
    // The library's own path is needed as the root below which the episode paths are read as
    // folders.
    const auto rootPath = co_await fetchItemPath(self, folder->libraryID);
    if (!rootPath)
        co_return rootPath.error();
    // Without a root path no tree can be built. The library's top level can still be listed by the
    // server, but a folder further down exists only in the tree, so it gives an empty page.
    if (!rootPath->has_value() || (*rootPath)->isEmpty()) {
        if (!folder->components.isEmpty())
            co_return Page<Item>{{}, startIndex, 0};
        const auto page = co_await fetchServerFolderPage(self, folder->libraryID, sort, order, startIndex, limit);
        co_return page;
    }
    // The whole library is read for each page, because the folders and their order are known only
    // once all the paths are there.
    const auto episodes = co_await fetchFolderEpisodes(self, folder->libraryID);
    if (!episodes)
        co_return episodes.error();
    // The double star opens the Result and then the optional inside it; both were checked above.
    const auto listing =
        FolderTree::buildFolderTree(folder->libraryID, folder->components, **rootPath, *episodes, sort, order);
    // Start and limit take effect only here, on the finished listing, so the total is the number
    // of entries in this folder.
    co_return slice(listing, startIndex, limit);
}

/// The user's libraries through the client's public entry, for the operations that check a library's kind.
Task<Result<QList<Item>>> fetchCollections(Client self, QString libraryID)
{
    if (!self)
        co_return ZaveloError::unreachable();
    const auto libraries = co_await self->fetchLibraries();
    if (!libraries)
        co_return libraries.error();
    // Collections are looked up only for a movie library that this user can see. For another kind
    // of library, or an unknown ID, the answer is an empty list without a further request.
    const bool movieLibrary = std::any_of(libraries->begin(), libraries->end(), [&](const Library &library) {
        return library.id == libraryID && library.kind == LibraryKind::movies();
    });
    if (!movieLibrary)
        co_return QList<Item>();
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    const QueryItems query{{u"UserId"_s, *userID},
                           {u"ParentId"_s, libraryID},
                           {u"IncludeItemTypes"_s, u"BoxSet"_s},
                           {u"Recursive"_s, u"true"_s},
                           {u"Fields"_s, u"ChildCount,Overview"_s}};
    const auto answer = co_await getWire<WireItems>(self, u"/Items"_s, query);
    if (!answer)
        co_return answer.error();
    QList<Item> collections = convertItems(answer->items);
    // Removes the collections whose child count is zero, as there would be nothing to show when
    // one is opened.
    collections.removeIf([](const Item &item) {
        return item.childCount == 0;
    });
    co_return collections;
}

Task<Result<QList<Genre>>> fetchGenres(Client self, QString libraryID)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // Asks with the same item types as the library grid, so the genres relate to titles that the
    // grid can show.
    const QueryItems query{{u"ParentId"_s, libraryID}, {u"UserId"_s, *userID}, {u"IncludeItemTypes"_s, gridTypes}};
    const auto answer = co_await getWire<Wire::Page<Wire::Genre>>(self, u"/Genres"_s, query);
    if (!answer)
        co_return answer.error();
    QList<Genre> genres;
    genres.reserve(answer->items.size());
    // The third member is left at its empty default, as nothing in this answer fills it.
    for (const auto &genre : answer->items)
        genres.append(Genre{genre.id, genre.name, {}});
    co_return genres;
}

Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(Client self, QString libraryID, QString genreID)
{
    // Asks for the four newest titles of the genre, with names breaking ties. The user's watch
    // data is switched off because only the pictures are used.
    const QueryItems query{
        {u"ParentId"_s, libraryID},
        {u"Recursive"_s, u"true"_s},
        {u"IncludeItemTypes"_s, gridTypes},
        {u"GenreIds"_s, genreID},
        {u"CollapseBoxSetItems"_s, u"false"_s},
        {u"SortBy"_s, u"DateCreated,SortName"_s},
        {u"SortOrder"_s, u"Descending,Ascending"_s},
        {u"Limit"_s, u"4"_s},
        {u"EnableImageTypes"_s, u"Primary"_s},
        {u"ImageTypeLimit"_s, u"1"_s},
        {u"EnableUserData"_s, u"false"_s},
    };
    const auto items = co_await getUserItems(self, u"/Items"_s, query);
    if (!items)
        co_return items.error();
    QList<ArtworkRef> artwork;
    for (const auto &item : *items) {
        // A title without a primary picture is skipped and not replaced by another, so the result
        // can hold fewer pictures than titles were requested.
        const auto primary = std::find_if(item.artwork.begin(), item.artwork.end(), [](const ArtworkRef &ref) {
            return ref.kind == ArtworkKind::primary;
        });
        // The size check holds the result to Genre::mosaicCount even if the server sends more
        // records than the limit asked for.
        if (primary != item.artwork.end() && artwork.size() < Genre::mosaicCount)
            artwork.append(*primary);
    }
    co_return artwork;
}

// Keeps the record count beside the page because the page alone cannot tell a short answer from a
// shortened one. If 500 records arrive and 3 are dropped, 497 items remain, which would look like
// the last page to runCollectionItems.
struct ItemPage {
    Page<Item> page;
    /// Records in the answer before the conversion dropped any.
    qint64 received = 0;
};

/// One page of a library grid, a genre or a collection, with the number of records the server sent.
Task<Result<ItemPage>> fetchItemPage(Client self,
                                     QString parentID,
                                     std::optional<QString> genreID,
                                     LibrarySort sort,
                                     LibrarySortOrder order,
                                     LibraryFilter filter,
                                     qint64 startIndex,
                                     qint64 limit)
{
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // The parent may be a library or a collection; the same query serves both because it searches
    // recursively below that ID.
    QueryItems query{{u"ParentId"_s, parentID},
                     {u"Recursive"_s, u"true"_s},
                     {u"IncludeItemTypes"_s, gridTypes},
                     {u"CollapseBoxSetItems"_s, u"false"_s},
                     {u"Fields"_s, u"Overview"_s},
                     {u"StartIndex"_s, decimal(startIndex)},
                     {u"Limit"_s, decimal(limit)}};
    // The genre narrows the search below the parent. It does not replace the parent, so a genre
    // page stays within its library.
    if (genreID)
        query.append({u"GenreIds"_s, *genreID});
    // The second key only breaks ties, always in reading order.
    query.append({u"SortBy"_s, primarySortKey(sort) + u',' + secondarySortKey(sort)});
    // The two directions belong to the two SortBy keys by position. Title, descending, sends
    // "SortName,DateCreated" with "Descending,Ascending".
    query.append({u"SortOrder"_s, orderWord(order) + u",Ascending"_s});
    // Any other filter value adds nothing, so watched and unwatched titles come back together.
    if (filter == LibraryFilter::unwatched)
        query.append({u"Filters"_s, u"IsUnplayed"_s});
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, u"/Items"_s), query);
    if (!answer)
        co_return answer.error();
    // The received count is taken from the raw answer, while the page holds the converted items.
    co_return ItemPage{Page<Item>{convertItems(answer->items), startIndex, totalOf(*answer)}, answer->items.size()};
}

// The timeout is given in full to the user ID read and again to the views request, not divided
// between them, so the two together can take longer than one timeout.
Task<Result<QList<Library>>> fetchLibraries(Client self, milliseconds timeout)
{
    const auto userID = co_await userIDOf(self, timeout);
    if (!userID)
        co_return userID.error();
    const auto answer =
        co_await getWire<Wire::Page<Wire::View>>(self, usersPath(*userID, u"/Views"_s), QueryItems(), timeout);
    if (!answer)
        co_return answer.error();
    QList<Library> libraries;
    libraries.reserve(answer->items.size());
    // Each view becomes a library in the server's order; unlike items, none are dropped here.
    for (const auto &view : answer->items)
        libraries.append(makeLibrary(view));
    co_return libraries;
}

// Removes the record count for callers that only show the page. The task is taken by value, so
// this coroutine owns it for as long as it waits.
Task<Result<Page<Item>>> pageOnly(Task<Result<ItemPage>> itemPage)
{
    const auto answer = co_await itemPage;
    if (!answer)
        co_return answer.error();
    co_return answer->page;
}

} // namespace

Task<Result<QList<Library>>> JellyfinClient::fetchLibraries()
{
    // The namespace must be spelled out: inside the class the plain name finds the member
    // function, which hides the free one. The same holds for the other zavelo:: calls below.
    return zavelo::fetchLibraries(Self(this), defaultTimeout);
}

Task<Result<QList<Library>>> JellyfinClient::restoreLibraries()
{
    // The same read as fetchLibraries, but with a fixed timeout of 10 seconds in place of the
    // default one.
    return zavelo::fetchLibraries(Self(this), milliseconds(10'000));
}

// Returns the IDs of a library's titles, from the stored list if that is fresh enough and from the
// server otherwise. The list is kept per library ID.
Task<Result<QSet<QString>>> JellyfinClient::libraryMemberIDs(Self self, QString libraryID)
{
    if (!self)
        co_return ZaveloError::unreachable();
    // The iterator is used up before the first co_await. It must not be kept across a wait,
    // because another call may insert into the same container meanwhile. An entry 4.9 s old is
    // reused, one exactly 5 s old is read again.
    const auto cached = self->m_libraryMembers.constFind(libraryID);
    // An entry stamped ahead of the clock counts as fresh.
    if (cached != self->m_libraryMembers.cend() && self->m_now().secondsSince(cached->readAt) < membersFreshSeconds)
        co_return cached->ids;
    const auto userID = co_await userIDOf(self);
    if (!userID)
        co_return userID.error();
    // Only the IDs are used, so pictures and watch data are switched off to keep the answer small.
    // The types match those in fetchItemPage; if they differed, titles of a collection could be
    // missing from this set and be filtered out.
    const QueryItems query{{u"ParentId"_s, libraryID},
                           {u"Recursive"_s, u"true"_s},
                           {u"IncludeItemTypes"_s, gridTypes},
                           {u"CollapseBoxSetItems"_s, u"false"_s},
                           {u"EnableImages"_s, u"false"_s},
                           {u"EnableUserData"_s, u"false"_s}};
    const auto answer = co_await getWire<WireItems>(self, usersPath(*userID, u"/Items"_s), query);
    if (!answer)
        co_return answer.error();
    // The result is written into the client below, which may have been destroyed during the
    // request.
    if (!self)
        co_return ZaveloError::unreachable();
    QSet<QString> ids;
    ids.reserve(answer->items.size());
    for (const auto &record : answer->items)
        ids.insert(record.id);
    // The time is taken after the answer arrived, so a slow request does not use up the entry's
    // five seconds. An older entry for the same library is replaced, and a failed read leaves it
    // untouched.
    self->m_libraryMembers.insert(libraryID, LibraryMembers{ids, self->m_now()});
    co_return ids;
}

// Shows the part of a collection that belongs to one library. The request filters by collection
// only, so the whole collection is read, then reduced to the library's members, and the wanted
// page is cut out last. Cutting earlier would give pages with gaps and a wrong total.
Task<Result<Page<Item>>> JellyfinClient::runCollectionItems(Self self,
                                                            QString collectionID,
                                                            QString libraryID,
                                                            LibrarySort sort,
                                                            LibrarySortOrder order,
                                                            LibraryFilter filter,
                                                            qint64 startIndex,
                                                            qint64 limit)
{
    QList<Item> items;
    QSet<QString> seen;
    qint64 start = 0;
    // With 1200 records the requests start at 0, 500 and 1000. The third brings 200, fewer than a
    // full page, and ends the loop.
    for (;;) {
        const auto page =
            co_await fetchItemPage(self, collectionID, std::nullopt, sort, order, filter, start, enumerationPage);
        if (!page)
            co_return page.error();
        bool addedNew = false;
        for (const auto &item : page->page.items) {
            // Pages can overlap if the collection changes between two requests, so an ID already
            // taken is passed over.
            if (seen.contains(item.id))
                continue;
            seen.insert(item.id);
            items.append(item);
            addedNew = true;
        }
        // Advances by the records received, not by the items kept. If 500 arrive and 497 are kept,
        // the next start is 500; starting at 497 would read three records twice.
        const qint64 next = start + page->received;
        // A server that ignores "StartIndex" repeats its first page: stop once a page brings nothing new.
        if (page->received < enumerationPage || next >= page->page.totalCount || !addedNew)
            break;
        start = next;
    }
    // An empty collection needs no member list, which saves the request for it.
    if (items.isEmpty())
        co_return Page<Item>{{}, startIndex, 0};
    // Read after the loop and usually answered from the stored list when the user scrolls through
    // the pages of one grid quickly.
    const auto members = co_await libraryMemberIDs(self, libraryID);
    if (!members)
        co_return members.error();
    // Removing in place keeps the order the server sorted the items in, so no sorting is needed
    // here.
    items.removeIf([&](const Item &item) {
        return !members->contains(item.id);
    });
    // The total is the number left after the filter. A collection of 30 titles with 12 in this
    // library reports 12, which matches what paging can reach.
    co_return slice(items, startIndex, limit);
}

Task<Result<QList<Item>>> JellyfinClient::fetchResumeItems()
{
    // An empty optional stands for no particular library; fetchLibraryResumeItems calls the same
    // function with an ID. The two next-up methods are paired in the same way.
    return FreshRequests::getResumeItems(Self(this), std::nullopt);
}

Task<Result<QList<Item>>> JellyfinClient::fetchLibraryResumeItems(QString libraryID)
{
    return FreshRequests::getResumeItems(Self(this), std::move(libraryID));
}

Task<Result<QList<Item>>> JellyfinClient::fetchNextUp()
{
    return FreshRequests::getNextUp(Self(this), std::nullopt);
}

Task<Result<QList<Item>>> JellyfinClient::fetchLibraryNextUp(QString libraryID)
{
    return FreshRequests::getNextUp(Self(this), std::move(libraryID));
}

Task<Result<QList<RecommendationTitle>>> JellyfinClient::fetchSeriesTitles(QList<QString> seriesIDs)
{
    return RecommendationRequests::fetchSeriesTitles(Self(this), std::move(seriesIDs));
}

Task<Result<QList<Item>>> JellyfinClient::fetchLatest(QString libraryID, LibraryKind kind)
{
    // The short form is the strict form with the flag off, so both take the same path through
    // FreshRequests.
    return fetchLatest(std::move(libraryID), std::move(kind), false);
}

Task<Result<QList<Item>>> JellyfinClient::fetchLatest(QString libraryID, LibraryKind kind, bool strict)
{
    return FreshRequests::fetchLatest(Self(this), std::move(libraryID), std::move(kind), strict);
}

Task<Result<Page<Item>>> JellyfinClient::fetchLibraryPage(QString libraryID,
                                                          LibrarySort sort,
                                                          LibrarySortOrder order,
                                                          LibraryFilter filter,
                                                          qint64 startIndex,
                                                          qint64 limit)
{
    // Passing no genre is the only difference from fetchGenrePage; sorting, filter and paging are
    // shared through fetchItemPage.
    return pageOnly(
        fetchItemPage(Self(this), std::move(libraryID), std::nullopt, sort, order, filter, startIndex, limit));
}

Task<Result<Page<Item>>> JellyfinClient::fetchGenrePage(QString libraryID,
                                                        QString genreID,
                                                        LibrarySort sort,
                                                        LibrarySortOrder order,
                                                        LibraryFilter filter,
                                                        qint64 startIndex,
                                                        qint64 limit)
{
    return pageOnly(
        fetchItemPage(Self(this), std::move(libraryID), std::move(genreID), sort, order, filter, startIndex, limit));
}

Task<Result<Page<Item>>> JellyfinClient::fetchFolderPage(QString folderID,
                                                         LibrarySort sort,
                                                         LibrarySortOrder order,
                                                         qint64 startIndex,
                                                         qint64 limit)
{
    // The ID may name a server folder or a folder derived from file paths. The free function tells
    // them apart, so callers need not.
    return zavelo::fetchFolderPage(Self(this), std::move(folderID), sort, order, startIndex, limit);
}

Task<Result<QList<Item>>> JellyfinClient::fetchCollections(QString libraryID)
{
    return zavelo::fetchCollections(Self(this), std::move(libraryID));
}

Task<Result<Page<Item>>> JellyfinClient::fetchCollectionItems(QString collectionID,
                                                              QString libraryID,
                                                              LibrarySort sort,
                                                              LibrarySortOrder order,
                                                              LibraryFilter filter,
                                                              qint64 startIndex,
                                                              qint64 limit)
{
    // Each call reads the collection again from its start, whichever page is wanted; only the
    // library's member IDs are reused between calls.
    return runCollectionItems(Self(this),
                              std::move(collectionID),
                              std::move(libraryID),
                              sort,
                              order,
                              filter,
                              startIndex,
                              limit);
}

Task<Result<QList<Genre>>> JellyfinClient::fetchGenres(QString libraryID)
{
    return zavelo::fetchGenres(Self(this), std::move(libraryID));
}

Task<Result<QList<ArtworkRef>>> JellyfinClient::fetchGenreArtwork(QString libraryID, QString genreID)
{
    return zavelo::fetchGenreArtwork(Self(this), std::move(libraryID), std::move(genreID));
}

Task<Result<QList<Item>>> JellyfinClient::fetchNextEpisode(QString seriesID)
{
    return FreshRequests::fetchNextEpisode(Self(this), std::move(seriesID));
}

Task<Result<QList<RecommendationTitle>>>
JellyfinClient::fetchRecentlyPlayed(QString libraryID, LibraryKind kind, qint64 limit)
{
    // Shares its request function with fetchTopRatedUnplayed. The empty braces pass no genres, and
    // the final flag selects played titles here and unplayed ones there.
    return RecommendationRequests::fetchPlayedTitles(Self(this),
                                                     std::move(libraryID),
                                                     std::move(kind),
                                                     {},
                                                     limit,
                                                     true);
}

Task<Result<QList<RecommendationTitle>>>
JellyfinClient::fetchTopRatedUnplayed(QString libraryID, LibraryKind kind, QList<QString> genreIDs, qint64 limit)
{
    return RecommendationRequests::fetchPlayedTitles(Self(this),
                                                     std::move(libraryID),
                                                     std::move(kind),
                                                     std::move(genreIDs),
                                                     limit,
                                                     false);
}

Task<Result<QList<MovieRecommendation>>> JellyfinClient::fetchRecommendations(QString libraryID)
{
    return RecommendationRequests::fetchRecommendations(Self(this), std::move(libraryID));
}

} // namespace zavelo
