/*
 * Answers requests about single items, the seasons and episodes of a series, watched marks,
 * ancestors and media segments. Each handler reads the shared catalog through the state reference
 * it captured. Marking an item played or unplayed is the one operation that writes, and it does so
 * only after its checks have passed, so a refused request leaves the catalog as it was.
 */
#include "tests/fakeserver/ItemEndpoints.h"

#include "tests/fakeserver/FakeRouter.h"
#include "tests/fakeserver/FakeServerState.h"
#include "tests/fakeserver/JellyfinDate.h"
#include "tests/fakeserver/JsonKey.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

namespace zavelo
{

namespace
{

using Access = FakeRouter::Access;

/// The item as the server sends it: without the catalog's own bookkeeping.
QJsonObject dto(QJsonObject item)
{
    item.remove(key("Members"));
    return item;
}

// Describes an unpaged list: the count is that of the items passed in and the start is 0. A caller
// that pages, as episodes does, has to overwrite both afterwards.
QJsonObject queryResult(const QList<QJsonObject> &items)
{
    QJsonArray array;
    for (const auto &item : items)
        array.append(dto(item));
    return {{key("Items"), array}, {key("TotalRecordCount"), array.size()}, {key("StartIndex"), 0}};
}

/// Jellyfin lets a user act only for themselves unless they are an administrator, which the fake users are not.
std::optional<FakeReply> refusedUser(const FakeCall &call, const QString &userId)
{
    // call.session is set only on routes added with Access::signedIn, so this may be called from
    // those alone.
    if (userId.compare(call.session->userId, Qt::CaseInsensitive) != 0)
        return FakeReply::text(403, "User does not have access to this user's data.");
    return std::nullopt;
}

// Empty both for an unknown id and for an item of another type, so callers answer 404 in either
// case.
std::optional<QJsonObject> itemOfType(const FakeServerState &state, const QString &id, const QString &type)
{
    const auto item = state.catalog.item(id);
    if (!item || item->value(key("Type")).toString() != type)
        return std::nullopt;
    return item;
}

bool isMissing(const QJsonObject &item)
{
    return item.value(key("LocationType")).toString() == key("Virtual");
}

FakeReply seasons(const FakeServerState &state, const FakeCall &call)
{
    if (!itemOfType(state, call.captures.at(0), key("Series")))
        return FakeReply::text(404, "Series not found");
    QList<QJsonObject> found;
    // Looks at direct children only, and leaves out those that are not seasons.
    for (const auto &child : state.catalog.children(call.captures.at(0))) {
        if (child.value(key("Type")).toString() == key("Season"))
            found.append(child);
    }
    return FakeReply::json(queryResult(found));
}

FakeReply episodes(const FakeServerState &state, const FakeCall &call)
{
    const auto seriesId = call.captures.at(0);
    if (!itemOfType(state, seriesId, key("Series")))
        return FakeReply::text(404, "Series not found");
    const auto seasonId = call.request.queryItem(key("SeasonId"));
    if (seasonId && !itemOfType(state, *seasonId, key("Season")))
        return FakeReply::text(404, "No season exists with Id " + seasonId->toUtf8());
    const auto seasonNumber = call.request.queryItem(key("Season"));
    // Stays true when no Season was sent. A value such as "one" clears it and gives 400, even if a
    // SeasonId came along.
    bool numberRead = true;
    const auto number = seasonNumber ? seasonNumber->toLongLong(&numberRead) : 0;
    if (!numberRead)
        return FakeReply::text(400, "The value is not valid for season.");
    // Only the exact text "false" drops missing episodes; without the query item they stay in the
    // list.
    const bool skipMissing = call.request.queryItem(key("IsMissing")) == key("false");

    QList<QJsonObject> found;
    for (const auto &item : state.catalog.descendants(seriesId)) {
        if (item.value(key("Type")).toString() != key("Episode"))
            continue;
        // A season id wins over a season number, as on the server.
        if (seasonId) {
            if (item.value(key("SeasonId")).toString() != *seasonId)
                continue;
        } else if (seasonNumber && item.value(key("ParentIndexNumber")).toInteger(-1) != number) {
            // An episode without a season number reads as -1, so Season=0 does not pick it up, as
            // a default of 0 would.
            continue;
        }
        if (skipMissing && isMissing(item))
            continue;
        found.append(item);
    }
    // Clamping turns an absent, negative or unreadable StartIndex into 0 and one past the end into
    // an empty page: 25 with 10 episodes found becomes 10.
    const qsizetype start =
        std::clamp<qsizetype>(call.request.queryItem(key("StartIndex")).value_or(QString()).toLongLong(),
                              0,
                              found.size());
    const auto limit = call.request.queryItem(key("Limit"));
    // A length of -1 makes mid take the rest of the list, which is what a request without Limit
    // gets. A negative Limit becomes 0 and gives no items.
    QJsonObject answer = queryResult(found.mid(start, limit ? std::max<qsizetype>(limit->toLongLong(), 0) : -1));
    // queryResult counted the page alone. With 10 matches and Limit=4 the total has to read 10,
    // not 4.
    answer.insert(key("TotalRecordCount"), qint64(found.size()));
    answer.insert(key("StartIndex"), qint64(start));
    return FakeReply::json(answer);
}

FakeReply markPlayed(FakeServerState &state, const FakeCall &call, bool played)
{
    if (auto refusal = refusedUser(call, call.captures.at(0)))
        return *refusal;
    auto item = state.catalog.item(call.captures.at(1));
    if (!item)
        return FakeReply::empty(404);
    auto data = item->value(key("UserData")).toObject();
    data.insert(key("Played"), played);
    // Marking as played clears the resume position and counts one more play, starting from 0 when
    // the item has no user data yet. The other branch resets the count and drops the date.
    if (played) {
        data.insert(key("PlayCount"), data.value(key("PlayCount")).toInt() + 1);
        data.insert(key("PlaybackPositionTicks"), 0);
        data.insert(key("LastPlayedDate"), jellyfinDate(QDateTime::currentDateTimeUtc()));
    } else {
        data.insert(key("PlayCount"), 0);
        data.remove(key("LastPlayedDate"));
    }
    // data and item are both copies, so the change goes back into the item and the item back into
    // the catalog, where the resume and next-up lists read it.
    item->insert(key("UserData"), data);
    state.catalog.add(*item);
    return FakeReply::json(data);
}

FakeReply ancestors(const FakeServerState &state, const FakeCall &call)
{
    auto current = state.catalog.item(call.captures.at(0));
    if (!current)
        return FakeReply::text(404, "Item not found.");
    QJsonArray chain;
    // Climbs from parent to parent, nearest first, and stops at an id the catalog does not hold.
    // The item itself is not listed. Parent links must not form a loop, or this would never end.
    while ((current = state.catalog.item(current->value(key("ParentId")).toString())))
        chain.append(dto(*current));
    // Every library hangs below the server's root folder, which the list names last.
    chain.append(QJsonObject{{key("Name"), key("Media Folders")},
                             {key("ServerId"), state.serverId},
                             {key("Id"), key("e9d5075a555c1cbc394eec4cef295274")},
                             {key("Type"), key("AggregateFolder")},
                             {key("IsFolder"), true},
                             {key("LocationType"), key("FileSystem")}});
    return FakeReply::json(chain);
}

/// What an intro-detection plugin finds in an episode: a recap, an intro and the end credits. Movies have none.
QList<QJsonObject> detectedSegments(const QJsonObject &item)
{
    if (item.value(key("Type")).toString() != key("Episode"))
        return {};
    const auto itemId = item.value(key("Id")).toString();
    const qint64 runtime = item.value(key("RunTimeTicks")).toInteger();
    // The segment number replaces the end of the item's id, so a 32-digit id keeps its length and
    // ends in 0001, 0002 or 0003.
    const auto segment = [&](const char *type, int number, qint64 start, qint64 end) {
        return QJsonObject{{key("Id"), itemId.left(28) + QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'))},
                           {key("ItemId"), itemId},
                           {key("Type"), key(type)},
                           {key("StartTicks"), start},
                           {key("EndTicks"), end}};
    };
    // A tick is 100 nanoseconds, so the recap ends at 30 seconds, the intro at 95, and the outro
    // fills the last 60. With a runtime of 24,000,000,000 ticks (40 minutes) the outro starts at
    // 23,400,000,000.
    return {segment("Recap", 1, 0, 300'000'000),
            segment("Intro", 2, 300'000'000, 950'000'000),
            segment("Outro", 3, runtime - 600'000'000, runtime)};
}

FakeReply mediaSegments(const FakeServerState &state, const FakeCall &call)
{
    const auto item = state.catalog.item(call.captures.at(0));
    if (!item)
        return FakeReply::text(404, "Item not found.");
    // The parameter may be repeated, so the loop walks all query pairs and collects each value. If
    // none is given, no segment is filtered out.
    QStringList wanted;
    for (const auto &[name, value] : call.request.query) {
        if (name.compare(key("includeSegmentTypes"), Qt::CaseInsensitive) == 0)
            wanted.append(value);
    }
    QList<QJsonObject> found;
    for (const auto &segment : detectedSegments(*item)) {
        if (wanted.isEmpty() || wanted.contains(segment.value(key("Type")).toString(), Qt::CaseInsensitive))
            found.append(segment);
    }
    return FakeReply::json(queryResult(found));
}

} // namespace

// The handlers keep a reference to state, so it must outlive the router.
void addItemEndpoints(FakeRouter &router, FakeServerState &state)
{
    // "Resume" and "Latest" below a user's items are lists of their own, not item ids.
    router.add("GET",
               QStringLiteral("/Users/([^/]+)/Items/(?!(?:Resume|Latest)$)([^/]+)"),
               Access::signedIn,
               [&state](const FakeCall &call) {
                   if (auto refusal = refusedUser(call, call.captures.at(0)))
                       return *refusal;
                   const auto item = state.catalog.item(call.captures.at(1));
                   if (!item)
                       return FakeReply::text(404, "Item not found.");
                   return FakeReply::json(dto(*item));
               });

    router.add("GET", QStringLiteral("/Shows/([^/]+)/Seasons"), Access::signedIn, [&state](const FakeCall &call) {
        return seasons(state, call);
    });
    router.add("GET", QStringLiteral("/Shows/([^/]+)/Episodes"), Access::signedIn, [&state](const FakeCall &call) {
        return episodes(state, call);
    });

    // One path serves both methods: POST marks the item as played and DELETE undoes it. The flag
    // is copied into each handler because the loop's pair is gone when a request arrives.
    for (const auto &[method, played] : {std::pair{"POST", true}, std::pair{"DELETE", false}}) {
        router.add(method,
                   QStringLiteral("/Users/([^/]+)/PlayedItems/([^/]+)"),
                   Access::signedIn,
                   [&state, played = played](const FakeCall &call) {
                       return markPlayed(state, call, played);
                   });
    }

    router.add("GET", QStringLiteral("/Items/([^/]+)/Ancestors"), Access::signedIn, [&state](const FakeCall &call) {
        return ancestors(state, call);
    });

    router.add("GET", QStringLiteral("/MediaSegments/([^/]+)"), Access::signedIn, [&state](const FakeCall &call) {
        return mediaSegments(state, call);
    });
}

} // namespace zavelo
