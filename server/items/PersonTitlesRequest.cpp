#include "server/items/PersonTitlesRequest.h"

#include "core/async/TaskGroup.h"
#include "server/JellyfinClient.h"
#include "server/items/PersonLookup.h"
#include "server/wire/Page.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireConversion.h"

#include <QSet>
#include <utility>

namespace zavelo
{

namespace
{

using Client = QPointer<JellyfinClient>;

constexpr qint64 pageSize = 500;

/// What the lookups of one round delivered.
struct PersonRound {
    /// In the order the lookups finished.
    QList<std::pair<Library, QList<Wire::Item>>> successes;
    /// The first failure other than a rejected token.
    std::optional<ZaveloError> failure;
    /// Libraries that failed or stopped short.
    QSet<QString> unanswered;
};

Task<Result<Wire::Page<Wire::Item>>> fetchItemPage(Client client, QString encodedPath, QueryItems query)
{
    if (!client)
        co_return ZaveloError::unreachable();
    const auto request = client->makeRequest("GET", encodedPath, query);
    if (!request)
        co_return request.error();
    const auto body = co_await client->sendExpectingSuccess(*request);
    if (!body)
        co_return body.error();
    co_return decodeWire<Wire::Page<Wire::Item>>(*body);
}

Task<PersonOutcome> fetchLookupPages(Client client, PersonLookup lookup)
{
    if (!lookup.paged) {
        auto page = co_await fetchItemPage(client, lookup.encodedPath, lookup.query);
        if (!page)
            co_return PersonOutcome{lookup.library, page.error()};
        co_return PersonOutcome{lookup.library, PersonPages{std::move(page).value().items, true}};
    }

    const auto token = co_await currentToken();
    PersonPages pages;
    QSet<QString> seen;
    for (qint64 pageNumber = 0;; ++pageNumber) {
        auto query = lookup.query;
        query.append({QStringLiteral("StartIndex"), QString::number(pageNumber * pageSize)});
        query.append({QStringLiteral("Limit"), QString::number(pageSize)});
        auto page = co_await fetchItemPage(client, lookup.encodedPath, std::move(query));
        if (!page) {
            if (page.error() == ZaveloError::unauthorized() || pageNumber == 0)
                co_return PersonOutcome{lookup.library, page.error()};
            co_return PersonOutcome{lookup.library, std::move(pages)};
        }
        const auto seenBefore = seen.size();
        for (const auto &item : page->items)
            seen.insert(item.id);
        const bool full = page->items.size() >= pageSize;
        pages.items.append(std::move(page).value().items);
        if (!full) {
            pages.complete = true;
            co_return PersonOutcome{lookup.library, std::move(pages)};
        }
        // A server that ignores "StartIndex" repeats its first page: stop rather than ask forever. A cancelled
        // lookup keeps what it read but asks for nothing more.
        if (seen.size() == seenBefore || token.isCancelled())
            co_return PersonOutcome{lookup.library, std::move(pages)};
    }
}

/// Runs every lookup at once. A rejected token stops the others and fails the round; other failures are kept.
Task<Result<PersonRound>> runPersonLookups(Client client, QList<PersonLookup> lookups)
{
    PersonRound round;
    TaskGroup<PersonOutcome> group;
    for (auto &lookup : lookups)
        group.add(fetchLookupPages(client, std::move(lookup)));
    for (;;) {
        auto outcome = co_await group.next();
        if (!outcome)
            break;
        const auto &libraryID = outcome->library.id;
        if (!outcome->answer) {
            const auto &error = outcome->answer.error();
            if (error == ZaveloError::unauthorized()) {
                group.cancelAll();
                co_return error;
            }
            if (!round.failure)
                round.failure = error;
            round.unanswered.insert(libraryID);
            continue;
        }
        auto &pages = outcome->answer.value();
        if (!pages.complete)
            round.unanswered.insert(libraryID);
        round.successes.append({outcome->library, std::move(pages.items)});
    }
    co_return round;
}

/// What orders an entry: the premiere date, else the first day of the production year, in the server's own
/// date form so that both sort alike.
std::optional<QString> entryDate(const Wire::Item &item)
{
    if (item.premiereDate && !item.premiereDate->isEmpty())
        return *item.premiereDate;
    if (item.productionYear)
        return QString::asprintf("%04lld-01-01T00:00:00.0000000Z", static_cast<long long>(*item.productionYear));
    return std::nullopt;
}

} // namespace

Task<Result<PersonTitles>> requestPersonTitles(Client client, QString personID, QList<Library> libraries)
{
    if (!client)
        co_return ZaveloError::unreachable();
    const auto userID = co_await client->currentUserID(JellyfinClient::defaultTimeout);
    if (!userID)
        co_return userID.error();
    const auto path = QStringLiteral("/Users/") + pathSegment(*userID) + QStringLiteral("/Items");

    const auto titles = co_await runPersonLookups(client, personTitleLookups(path, personID, libraries));
    if (!titles)
        co_return titles.error();
    if (titles->successes.isEmpty() && titles->failure)
        co_return *titles->failure;

    // Episodes only name the series the person appeared in: the series become the titles.
    QList<std::pair<QString, Wire::Item>> found;
    QList<PersonLookup> seriesLookups;
    for (const auto &success : titles->successes) {
        for (const auto &item : success.second) {
            if (item.type != u"Episode")
                found.append({success.first.id, item});
        }
        seriesLookups.append(missingSeriesLookups(path, success.first, success.second));
    }
    auto unanswered = titles->unanswered;
    if (!seriesLookups.isEmpty()) {
        const auto series = co_await runPersonLookups(client, std::move(seriesLookups));
        if (!series)
            co_return series.error();
        unanswered.unite(series->unanswered);
        for (const auto &success : series->successes) {
            for (const auto &item : success.second)
                found.append({success.first.id, item});
        }
    }

    QList<PersonTitles::Entry> entries;
    for (const auto &pair : found) {
        if (auto item = makeItem(pair.second))
            entries.append({std::move(*item), pair.first, entryDate(pair.second)});
    }
    QSet<QString> answered;
    for (const auto &library : libraries) {
        if (!unanswered.contains(library.id))
            answered.insert(library.id);
    }
    co_return PersonTitles(entries, answered, !unanswered.isEmpty());
}

} // namespace zavelo
