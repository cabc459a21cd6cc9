/*
 * Serves the library views, item lists, resume and next-up lists, genres and movie recommendations
 * from the catalog. A general item list is selected, then sorted, then paged, while the special
 * lists pick their own items and, apart from the recommendations, end in the same paging step.
 * That order matters: paging also strips members such as SortName and GenreItems that selecting
 * and sorting still need. Handlers work on copies and never change the catalog.
 */
#include "tests/fakeserver/LibraryEndpoints.h"

#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/JsonKey.h"

#include <QJsonArray>
#include <QSet>
#include <algorithm>

namespace zavelo
{

namespace
{

using Access = FakeRouter::Access;

// Gives an empty string when the member is missing or not text, so a comparison with a type or id
// then simply fails.
QString textOf(const QJsonObject &item, const char *name)
{
    return item.value(key(name)).toString();
}

/// A query value of several words, as ASP.NET splits them.
QSet<QString> wordsOf(const RecordedRequest &request, const QString &name)
{
    // An absent query item and one without words both give an empty set, which the callers treat
    // as "no filter". Words are kept exactly as sent, case included.
    const auto value = request.queryItem(name);
    if (!value)
        return {};
    const auto words = value->split(QLatin1Char(','), Qt::SkipEmptyParts);
    return QSet<QString>(words.begin(), words.end());
}

bool flag(const RecordedRequest &request, const QString &name, bool fallback)
{
    // The fallback applies only when the item is absent. Any value other than "true" counts as
    // false, so "1" does too.
    const auto value = request.queryItem(name);
    return value ? value->compare(key("true"), Qt::CaseInsensitive) == 0 : fallback;
}

bool played(const QJsonObject &item)
{
    return item.value(key("UserData")).toObject().value(key("Played")).toBool();
}

bool hasGenre(const QJsonObject &item, const QSet<QString> &genreIds)
{
    // One shared genre is enough. An item without GenreItems never matches.
    const auto genres = item.value(key("GenreItems")).toArray();
    return std::any_of(genres.begin(), genres.end(), [&](const QJsonValue &genre) {
        return genreIds.contains(textOf(genre.toObject(), "Id"));
    });
}

/// The value an item sorts by under one of the server's sort keys.
QJsonValue sortValue(const QJsonObject &item, const QString &sortBy)
{
    // The date of the last play lies inside UserData and is absent for an item never played.
    if (sortBy == key("DatePlayed"))
        return item.value(key("UserData")).toObject().value(key("LastPlayedDate"));
    // Folders get 0 and everything else 1, so ascending order puts folders first.
    if (sortBy == key("IsFolder"))
        return item.value(key("IsFolder")).toBool() ? 0 : 1;
    // An item without its own SortName sorts by its name in lower case, so "Alien" is compared as
    // "alien".
    if (sortBy == key("SortName"))
        return item.value(key("SortName")).toString(textOf(item, "Name").toLower());
    // Any other key is taken as the name of a top-level member, so DateCreated works without a
    // case of its own.
    return item.value(sortBy);
}

/// Missing values sort first, as the server's nulls do.
int compareValues(const QJsonValue &left, const QJsonValue &right)
{
    // A present value counts as 1 and a missing one as 0: missing against present gives 0 - 1 =
    // -1, and two missing values give 0, a tie.
    if (left.isUndefined() || right.isUndefined())
        return int(!left.isUndefined()) - int(!right.isUndefined());
    // The left value decides how both are compared, so a sort key should hold the same type in all
    // items.
    if (left.isDouble())
        return left.toDouble() < right.toDouble() ? -1 : left.toDouble() > right.toDouble() ? 1 : 0;
    // Dates in the fixed-width form of jellyfinDate also come out in time order when compared as
    // text.
    return left.toString().compare(right.toString());
}

void sortItems(QList<QJsonObject> &items, const RecordedRequest &request)
{
    const auto keys = request.queryItem(key("SortBy")).value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const auto orders =
        request.queryItem(key("SortOrder")).value_or(QString()).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // A stable sort keeps catalog order among items that tie on all keys, and leaves the list as
    // it is when SortBy is absent.
    std::stable_sort(items.begin(), items.end(), [&](const QJsonObject &left, const QJsonObject &right) {
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const int compared = compareValues(sortValue(left, keys[i]), sortValue(right, keys[i]));
            // A tie passes on to the next key; the first key that differs decides.
            if (compared == 0)
                continue;
            // The last order given applies to every later key.
            const QString order = orders.isEmpty() ? key("Ascending") : orders.value(i, orders.last());
            // With SortBy=IsFolder,SortName and SortOrder=Descending both keys run downwards.
            // Descending also moves missing values to the end.
            return order == key("Descending") ? compared > 0 : compared < 0;
        }
        // Equal items must not count as less than each other, or the comparison would break the
        // ordering std::stable_sort requires.
        return false;
    });
}

/// The item as a list sends it: the members a list leaves out unless "Fields" asks for them are removed.
QJsonObject asListed(QJsonObject item, const RecordedRequest &request)
{
    // Pairs a word of "Fields" with the members it keeps. "Genres" governs two members, so
    // GenreItems goes too when that word is absent.
    static const QList<std::pair<QString, QStringList>> optionalFields{
        {key("Overview"), {key("Overview")}},
        {key("Path"), {key("Path")}},
        {key("Genres"), {key("Genres"), key("GenreItems")}},
        {key("People"), {key("People")}},
        {key("MediaSources"), {key("MediaSources")}},
        {key("DateCreated"), {key("DateCreated")}},
        {key("ChildCount"), {key("ChildCount")}},
        {key("SortName"), {key("SortName")}},
        {key("Etag"), {key("Etag")}},
        {key("ParentId"), {key("ParentId")}},
    };
    const auto fields = wordsOf(request, key("Fields"));
    for (const auto &[field, members] : optionalFields) {
        if (!fields.contains(field)) {
            for (const auto &member : members)
                item.remove(member);
        }
    }
    item.remove(key("Members"));
    if (!flag(request, key("EnableUserData"), true))
        item.remove(key("UserData"));
    if (!flag(request, key("EnableImages"), true)) {
        item.remove(key("ImageTags"));
        item.remove(key("BackdropImageTags"));
    }
    // Keeps only the image tags of the listed types. Backdrops have a member of their own, so
    // EnableImageTypes=Primary leaves the Primary tag and an empty backdrop list.
    const auto imageTypes = wordsOf(request, key("EnableImageTypes"));
    if (!imageTypes.isEmpty()) {
        QJsonObject tags;
        const QJsonObject all = item.value(key("ImageTags")).toObject();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (imageTypes.contains(it.key()))
                tags.insert(it.key(), it.value());
        }
        item.insert(key("ImageTags"), tags);
        if (!imageTypes.contains(key("Backdrop")))
            item.insert(key("BackdropImageTags"), QJsonArray{});
    }
    return item;
}

/// The paged answer of every item list: "Items", "TotalRecordCount" before paging, "StartIndex".
FakeReply page(QList<QJsonObject> items, const RecordedRequest &request)
{
    const qsizetype total = items.size();
    // Clamping to the total makes a start past the end an empty page instead of an error, and the
    // answer reports the clamped start.
    const qsizetype start =
        std::clamp<qsizetype>(request.queryItem(key("StartIndex")).value_or(QString()).toLongLong(), 0, total);
    const auto limitText = request.queryItem(key("Limit"));
    // The page never reaches beyond the list: with 25 items, StartIndex=20 and Limit=10 it holds
    // 5, while the total still reads 25. Limit=0 returns the count with no items.
    const qsizetype limit =
        limitText ? std::clamp<qsizetype>(limitText->toLongLong(), 0, total - start) : total - start;
    QJsonArray listed;
    for (const auto &item : items.mid(start, limit))
        listed.append(asListed(item, request));
    return FakeReply::json(QJsonObject{{key("Items"), listed},
                                       {key("TotalRecordCount"), qint64(total)},
                                       {key("StartIndex"), qint64(start)}});
}

/// Collections live outside every library; the server lists one below each library that holds one of its members.
QList<QJsonObject> collectionsIn(const FakeCatalog &catalog, const QString &libraryId)
{
    QList<QJsonObject> collections;
    for (const auto &item : catalog.items()) {
        if (textOf(item, "Type") != key("BoxSet"))
            continue;
        const auto members = catalog.members(textOf(item, "Id"));
        // One member in the library is enough, so a collection with members in two libraries is
        // listed below both.
        if (std::any_of(members.begin(), members.end(), [&](const QJsonObject &member) {
                return catalog.libraryOf(textOf(member, "Id")) == libraryId;
            }))
            collections.append(item);
    }
    return collections;
}

/// The items an item list selects, in catalog order, before sorting and paging.
QList<QJsonObject> selectItems(const FakeCatalog &catalog, const RecordedRequest &request)
{
    QList<QJsonObject> items;
    const auto ids = wordsOf(request, key("Ids"));
    const auto parentId = request.queryItem(key("ParentId"));
    // Ids win over ParentId. The result follows the catalog's order, not the order in which the
    // ids were sent.
    if (!ids.isEmpty()) {
        for (const auto &item : catalog.items()) {
            if (ids.contains(textOf(item, "Id")))
                items.append(item);
        }
    } else if (parentId) {
        const auto parent = catalog.item(*parentId);
        // A collection's content comes from its member list, not from parent links, so this is
        // tested before Recursive, which makes no difference here.
        if (parent && textOf(*parent, "Type") == key("BoxSet"))
            items = catalog.members(*parentId);
        else if (flag(request, key("Recursive"), false))
            items = catalog.descendants(*parentId) + collectionsIn(catalog, *parentId);
        else
            items = catalog.children(*parentId);
    } else {
        // Without ids or a parent the whole catalog is the starting point, whatever Recursive
        // says.
        items = catalog.items();
    }

    const auto types = wordsOf(request, key("IncludeItemTypes"));
    const auto genreIds = wordsOf(request, key("GenreIds"));
    const auto filters = wordsOf(request, key("Filters"));
    const auto isPlayed = request.queryItem(key("IsPlayed"));
    QSet<QString> credited;
    // Collects the items of all the people asked for, so a credit for any one of them is enough.
    for (const auto &personId : wordsOf(request, key("PersonIds")))
        for (const auto &item : catalog.creditsOf(personId))
            credited.insert(textOf(item, "Id"));
    // Kept apart from credited because a person without credits leaves that set empty, and the
    // list must then be empty rather than unfiltered.
    const bool byPerson = !wordsOf(request, key("PersonIds")).isEmpty();
    QList<QJsonObject> selected;
    // An item has to pass every filter that was sent, while inside one filter any listed word will
    // do: IncludeItemTypes=Movie,Series with a genre id keeps movies and series of that genre.
    for (const auto &item : items) {
        if (byPerson && !credited.contains(textOf(item, "Id")))
            continue;
        if (!types.isEmpty() && !types.contains(textOf(item, "Type")))
            continue;
        if (!genreIds.isEmpty() && !hasGenre(item, genreIds))
            continue;
        if (filters.contains(key("IsUnplayed")) && played(item))
            continue;
        // Works both ways: IsPlayed=true keeps played items and IsPlayed=false keeps unplayed
        // ones. Without the query item neither is dropped.
        if (isPlayed && played(item) != flag(request, key("IsPlayed"), false))
            continue;
        selected.append(item);
    }
    return selected;
}

FakeReply items(const FakeCatalog &catalog, const RecordedRequest &request)
{
    auto selected = selectItems(catalog, request);
    sortItems(selected, request);
    return page(selected, request);
}

FakeReply resume(const FakeCatalog &catalog, const RecordedRequest &request)
{
    const auto parentId = request.queryItem(key("ParentId"));
    QList<QJsonObject> started;
    // Only videos that were begun and not finished qualify, so a position of 0 or a played mark
    // keeps an item out. Without a ParentId the whole catalog is searched.
    for (const auto &item : parentId ? catalog.descendants(*parentId) : catalog.items()) {
        const auto userData = item.value(key("UserData")).toObject();
        if (textOf(item, "MediaType") == key("Video") && !userData.value(key("Played")).toBool()
            && userData.value(key("PlaybackPositionTicks")).toInteger() > 0)
            started.append(item);
    }
    std::stable_sort(started.begin(), started.end(), [](const QJsonObject &left, const QJsonObject &right) {
        // The most recently played item comes first. One without a play date compares lowest and
        // therefore ends up last.
        return compareValues(sortValue(left, key("DatePlayed")), sortValue(right, key("DatePlayed"))) > 0;
    });
    return page(started, request);
}

/// Per series with a played episode, the first unplayed episode after the last one played.
FakeReply nextUp(const FakeCatalog &catalog, const RecordedRequest &request)
{
    const auto seriesId = request.queryItem(key("SeriesId"));
    const auto parentId = request.queryItem(key("ParentId"));
    QList<QJsonObject> next;
    for (const auto &series : parentId ? catalog.descendants(*parentId) : catalog.items()) {
        // SeriesId and ParentId both narrow the search when sent together.
        if (textOf(series, "Type") != key("Series") || (seriesId && textOf(series, "Id") != *seriesId))
            continue;
        QList<QJsonObject> episodes;
        for (const auto &item : catalog.descendants(textOf(series, "Id"))) {
            if (textOf(item, "Type") == key("Episode"))
                episodes.append(item);
        }
        std::stable_sort(episodes.begin(), episodes.end(), [](const QJsonObject &left, const QJsonObject &right) {
            const auto season = [](const QJsonObject &item) {
                return item.value(key("ParentIndexNumber")).toInteger();
            };
            const auto number = [](const QJsonObject &item) {
                return item.value(key("IndexNumber")).toInteger();
            };
            // Compares the season first and the episode number second, so season 1 episode 10
            // comes before season 2 episode 1. Finding the last played episode depends on this
            // order.
            return std::pair(season(left), number(left)) < std::pair(season(right), number(right));
        });
        // Searching backwards finds the played episode furthest along, not the one watched most
        // recently. A series with none played is left out.
        const auto lastPlayed = std::find_if(episodes.rbegin(), episodes.rend(), played);
        if (lastPlayed == episodes.rend())
            continue;
        // base() of the reverse iterator points just past the last played episode. With episodes 1
        // and 3 of 5 played, the answer is 4 and the skipped 2 is not offered. If the final
        // episode is played, base() is the end and the series adds nothing.
        const auto after = std::find_if(lastPlayed.base(), episodes.end(), [](const QJsonObject &item) {
            return !played(item);
        });
        if (after != episodes.end())
            next.append(*after);
    }
    return page(next, request);
}

FakeReply genres(const FakeCatalog &catalog, const RecordedRequest &request)
{
    const auto parentId = request.queryItem(key("ParentId"));
    const auto types = wordsOf(request, key("IncludeItemTypes"));
    QList<QJsonObject> found;
    for (const auto &genre : catalog.genres(parentId.value_or(QString()))) {
        const QSet<QString> ids{textOf(genre, "Id")};
        const auto items = catalog.descendants(parentId.value_or(QString()));
        // A genre is listed only if an item of a wanted type carries it, so IncludeItemTypes=Movie
        // drops a genre that only series have.
        const bool used = std::any_of(items.begin(), items.end(), [&](const QJsonObject &item) {
            return (types.isEmpty() || types.contains(textOf(item, "Type"))) && hasGenre(item, ids);
        });
        if (used)
            found.append(genre);
    }
    return page(found, request);
}

/// One group per played movie of the library: the unplayed movies sharing a genre with it.
FakeReply recommendations(const FakeCatalog &catalog, const RecordedRequest &request)
{
    const auto parentId = request.queryItem(key("ParentId")).value_or(QString());
    // Without limits in the request there are at most 5 groups of at most 8 movies.
    const qsizetype categories = request.queryItem(key("CategoryLimit")).value_or(key("5")).toLongLong();
    const qsizetype perGroup = request.queryItem(key("ItemLimit")).value_or(key("8")).toLongLong();
    QList<QJsonObject> movies;
    for (const auto &item : catalog.descendants(parentId)) {
        if (textOf(item, "Type") == key("Movie"))
            movies.append(item);
    }
    QJsonArray groups;
    for (const auto &baseline : movies) {
        // Groups follow the order of the movies list. One that finds no similar movie is still
        // added and counts towards the limit.
        if (!played(baseline) || groups.size() >= categories)
            continue;
        QSet<QString> genreIds;
        for (const auto &genre : baseline.value(key("GenreItems")).toArray())
            genreIds.insert(textOf(genre.toObject(), "Id"));
        QJsonArray similar;
        for (const auto &movie : movies) {
            // The baseline is itself played, so it cannot appear in its own group. The same
            // unplayed movie may appear in several groups.
            if (!played(movie) && hasGenre(movie, genreIds) && similar.size() < perGroup)
                similar.append(asListed(movie, request));
        }
        groups.append(QJsonObject{{key("BaselineItemName"), textOf(baseline, "Name")},
                                  {key("CategoryId"), textOf(baseline, "Id")},
                                  {key("RecommendationType"), key("SimilarToRecentlyPlayed")},
                                  {key("Items"), similar}});
    }
    // The answer is a bare array of groups, without the counts that page adds.
    return FakeReply::json(groups);
}

} // namespace

void addLibraryEndpoints(FakeRouter &router, FakeServerState &state)
{
    // The handlers capture the catalog inside state by reference, so state must outlive the
    // router, and changes to the catalog show up in the next request.
    const auto &catalog = state.catalog;
    router.add("GET", QStringLiteral("/Users/([^/]+)/Views"), Access::signedIn, [&catalog](const FakeCall &call) {
        return page(catalog.libraries(), call.request);
    });
    // The router matches whole paths, so this pattern does not take requests for "/Items/Resume"
    // below the same user.
    router.add("GET", QStringLiteral("/Users/([^/]+)/Items"), Access::signedIn, [&catalog](const FakeCall &call) {
        return items(catalog, call.request);
    });
    router.add("GET", QStringLiteral("/Items"), Access::signedIn, [&catalog](const FakeCall &call) {
        return items(catalog, call.request);
    });
    router.add("GET",
               QStringLiteral("/Users/([^/]+)/Items/Resume"),
               Access::signedIn,
               [&catalog](const FakeCall &call) {
                   return resume(catalog, call.request);
               });
    router.add("GET", QStringLiteral("/Shows/NextUp"), Access::signedIn, [&catalog](const FakeCall &call) {
        return nextUp(catalog, call.request);
    });
    router.add("GET", QStringLiteral("/Genres"), Access::signedIn, [&catalog](const FakeCall &call) {
        return genres(catalog, call.request);
    });
    router.add("GET", QStringLiteral("/Movies/Recommendations"), Access::signedIn, [&catalog](const FakeCall &call) {
        return recommendations(catalog, call.request);
    });
}

} // namespace zavelo
