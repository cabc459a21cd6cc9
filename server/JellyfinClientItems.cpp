// Item detail, seasons, episodes, people, pictures, watched state and media segments.

#include "server/JellyfinClient.h"
#include "server/WireRequest.h"
#include "server/items/Ancestor.h"
#include "server/items/PersonTitlesRequest.h"
#include "server/wire/Page.h"
#include "server/wire/Segment.h"
#include "server/wire/Ticks.h"
#include "server/wire/WireCoding.h"
#include "server/wire/WireConversion.h"

namespace zavelo
{

namespace
{

using Client = QPointer<JellyfinClient>;

QString userPath(const QString &userID)
{
    return QStringLiteral("/Users/") + pathSegment(userID);
}

// The leaf is appended unchanged and so brings its own leading slash: series "abc" with "/Seasons"
// gives "/Shows/abc/Seasons".
QString showPath(const QString &seriesID, const QString &leaf)
{
    return QStringLiteral("/Shows/") + pathSegment(seriesID) + leaf;
}

// Avatars leave the switch early because their path holds no ID; artworkURL puts the user ID into
// the query instead. The switch has no default label, so a compiler can warn when a new kind is
// not handled.
QString artworkPath(const ArtworkRef &ref)
{
    const auto item = QStringLiteral("/Items/") + pathSegment(ref.itemID) + QStringLiteral("/Images/");
    switch (ref.kind) {
    case ArtworkKind::primary:
        return item + QStringLiteral("Primary");
    case ArtworkKind::backdrop:
        return item + QStringLiteral("Backdrop");
    case ArtworkKind::thumb:
        return item + QStringLiteral("Thumb");
    case ArtworkKind::logo:
        return item + QStringLiteral("Logo");
    case ArtworkKind::avatar:
        break;
    }
    return QStringLiteral("/UserImage");
}

/// Only intros and credits with a type and a real span; the server's order is kept.
std::optional<MediaSegment> makeSegment(const Wire::Segment &wire)
{
    // An empty span is refused like a reversed one: start 50 with end 50 gives no segment.
    if (!wire.type || !wire.startTicks || !wire.endTicks || *wire.startTicks >= *wire.endTicks)
        return std::nullopt;
    MediaSegment::Kind kind;
    if (*wire.type == u"Intro")
        kind = MediaSegment::Kind::intro;
    else if (*wire.type == u"Outro")
        kind = MediaSegment::Kind::credits;
    else
        return std::nullopt;
    return MediaSegment{kind, durationFromTicks(*wire.startTicks), durationFromTicks(*wire.endTicks)};
}

// Records that makeItem cannot convert are left out, so the result may be shorter than the input.
// The order of the others is kept.
QList<Item> makeItems(const QList<Wire::Item> &wires)
{
    QList<Item> items;
    items.reserve(wires.size());
    for (const auto &wire : wires) {
        if (auto item = makeItem(wire))
            items.append(std::move(*item));
    }
    return items;
}

// The item is already converted; the wire record is passed along for the sources and people that
// are read from it here. A list missing from the answer becomes an empty one.
ItemDetail makeItemDetail(Item item, const Wire::Item &wire)
{
    ItemDetail detail{std::move(item), {}, {}};
    for (const auto &source : wire.mediaSources.value_or(QList<Wire::MediaSource>()))
        detail.sources.append(makeMediaSource(source));
    QList<Person> people;
    for (const auto &credit : wire.people.value_or(QList<Wire::Person>())) {
        if (auto person = makePerson(credit))
            people.append(std::move(*person));
    }
    // The credits are collected first and merged in one call, after the unusable ones have been
    // dropped.
    detail.people = Person::mergedByID(people);
    return detail;
}

Task<Result<ItemDetail>> runItemDetail(Client client, QString itemID)
{
    const auto userID = co_await client->currentUserID(JellyfinClient::defaultTimeout);
    if (!userID)
        co_return userID.error();
    auto path = userPath(*userID) + QStringLiteral("/Items/") + pathSegment(itemID);
    QueryItems query{{QStringLiteral("Fields"), QStringLiteral("Overview,MediaSources,People")}};
    const auto wire = co_await getWire<Wire::Item>(client, std::move(path), std::move(query));
    if (!wire)
        co_return wire.error();
    auto item = makeItem(*wire);
    // A listing just skips a record that cannot be converted, but here it was the only thing asked
    // for, so it becomes an error.
    if (!item)
        co_return ZaveloError::unreachable();
    co_return makeItemDetail(std::move(*item), *wire);
}

/// The query of a season's episodes picked by `season`, or with `limit` of its first ones only.
QueryItems episodesQuery(QueryItems season, std::optional<qint64> limit)
{
    // Keeps out episodes that the server knows about but has no file for.
    season.append({QStringLiteral("IsMissing"), QStringLiteral("false")});
    season.append({QStringLiteral("Fields"), QStringLiteral("Overview,PremiereDate")});
    // Without a limit neither paging key is sent. Season 2 with a limit of 5 gives Season=2,
    // IsMissing=false, the fields, StartIndex=0 and Limit=5, and runShowListing then puts UserId
    // in front.
    if (limit) {
        season.append({QStringLiteral("StartIndex"), QStringLiteral("0")});
        season.append({QStringLiteral("Limit"), QString::number(*limit)});
    }
    return season;
}

/// Seasons or episodes of a series: "UserId" leads the query, the rest follows in the given order.
Task<Result<QList<Item>>> runShowListing(Client client, QString encodedPath, QueryItems query)
{
    const auto userID = co_await client->currentUserID(JellyfinClient::defaultTimeout);
    if (!userID)
        co_return userID.error();
    query.prepend({QStringLiteral("UserId"), *userID});
    const auto page = co_await getWire<Wire::Page<Wire::Item>>(client, std::move(encodedPath), std::move(query));
    if (!page)
        co_return page.error();
    // Unusable records are dropped without an error, so a successful answer may still give an
    // empty list.
    co_return makeItems(page->items);
}

Task<Result<void>> runSetPlayed(Client client, QString itemID, bool played)
{
    const auto userID = co_await client->currentUserID(JellyfinClient::defaultTimeout);
    if (!userID)
        co_return userID.error();
    // The client may have been destroyed while the user ID was awaited, and the next statement
    // calls a method on it.
    if (!client)
        co_return ZaveloError::unreachable();
    // Both directions use the same path: POST marks the item as played, DELETE takes the mark
    // away. A failed build is not checked here but passed on to sendDroppingBody.
    const auto request = client->makeRequest(played ? "POST" : "DELETE",
                                             userPath(*userID) + QStringLiteral("/PlayedItems/") + pathSegment(itemID));
    co_return co_await client->sendDroppingBody(request);
}

// Compares the item's ancestors with the user's libraries by ID. Finding no match is a success
// with an empty optional, not an error.
Task<Result<std::optional<Library>>> runOwningLibrary(Client client, QString itemID)
{
    const auto userID = co_await client->currentUserID(JellyfinClient::defaultTimeout);
    if (!userID)
        co_return userID.error();
    auto path = QStringLiteral("/Items/") + pathSegment(itemID) + QStringLiteral("/Ancestors");
    QueryItems query{{QStringLiteral("UserId"), *userID}};
    const auto ancestors = co_await getWire<QList<Wire::Ancestor>>(client, std::move(path), std::move(query));
    if (!ancestors)
        co_return ancestors.error();
    // Checked again because the ancestor request was another wait, and fetchLibraries is called on
    // the client itself.
    if (!client)
        co_return ZaveloError::unreachable();
    const auto libraries = co_await client->fetchLibraries();
    if (!libraries)
        co_return libraries.error();
    // The ancestors form the outer loop, so the first ancestor that is a library wins, whatever
    // the order of the libraries. Ancestors "s1", "L2" and libraries "L1", "L2" give "L2".
    for (const auto &ancestor : *ancestors) {
        for (const auto &library : *libraries) {
            if (library.id == ancestor.id)
                co_return std::optional<Library>(library);
        }
    }
    co_return std::optional<Library>();
}

Task<Result<QList<MediaSegment>>> runSegments(Client client, QString itemID)
{
    auto path = QStringLiteral("/MediaSegments/") + pathSegment(itemID);
    // The same key appears twice, once for each wanted type, so the query has to remain a list of
    // pairs; a map would lose one of them.
    QueryItems query{{QStringLiteral("includeSegmentTypes"), QStringLiteral("Intro")},
                     {QStringLiteral("includeSegmentTypes"), QStringLiteral("Outro")}};
    const auto page = co_await getWire<Wire::Page<Wire::Segment>>(client, std::move(path), std::move(query));
    if (!page)
        co_return page.error();
    QList<MediaSegment> segments;
    for (const auto &wire : page->items) {
        // Filters again on this side, so a server that ignores the requested types cannot bring
        // other segments into the result.
        if (auto segment = makeSegment(wire))
            segments.append(*segment);
    }
    co_return segments;
}

} // namespace

// Builds the address without sending anything. An avatar of user "u1" with width 200 and tag "t"
// gives the path "/UserImage" with userId=u1, maxWidth=200 and tag=t.
Result<QUrl> JellyfinClient::artworkURL(const ArtworkRef &ref, qint64 maxWidth, ArtworkFormat format)
{
    QueryItems query;
    if (ref.kind == ArtworkKind::avatar)
        query.append({QStringLiteral("userId"), ref.itemID});
    query.append({QStringLiteral("maxWidth"), QString::number(maxWidth)});
    // A picture with a new tag gets a different URL, so a cache keyed by URL does not go on
    // showing the old one.
    if (ref.tag)
        query.append({QStringLiteral("tag"), *ref.tag});
    // For other formats the key is left out, which leaves the choice to the server.
    if (format == ArtworkFormat::jpeg)
        query.append({QStringLiteral("format"), QStringLiteral("Jpg")});
    // The URL is loaded by the picture cache without our headers: it carries no token and needs none.
    return endpointURL(m_serverURL, artworkPath(ref), query);
}

Task<Result<ItemDetail>> JellyfinClient::fetchItemDetail(QString itemID)
{
    // The tasks receive a Self instead of a bare pointer, so they can notice after a wait that the
    // client is gone. The other methods below do the same.
    return runItemDetail(Self(this), std::move(itemID));
}

Task<Result<PersonTitles>> JellyfinClient::fetchPersonTitles(QString personID, QList<Library> libraries)
{
    return requestPersonTitles(Self(this), std::move(personID), std::move(libraries));
}

Task<Result<QList<Item>>> JellyfinClient::fetchSeasons(QString seriesID)
{
    // ChildCount has to be named in Fields to be asked for. The user ID is not given here because
    // runShowListing adds it.
    return runShowListing(Self(this),
                          showPath(seriesID, QStringLiteral("/Seasons")),
                          {{QStringLiteral("Fields"), QStringLiteral("ChildCount")}});
}

Task<Result<QList<Item>>>
JellyfinClient::fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64> limit)
{
    // Picks the season by its number, while fetchSeasonEpisodes picks it by ID. Path, filters and
    // limit are the same for both, so a change to episodesQuery affects the two alike.
    return runShowListing(Self(this),
                          showPath(seriesID, QStringLiteral("/Episodes")),
                          episodesQuery({{QStringLiteral("Season"), QString::number(seasonNumber)}}, limit));
}

Task<Result<QList<Item>>>
JellyfinClient::fetchSeasonEpisodes(QString seriesID, QString seasonID, std::optional<qint64> limit)
{
    return runShowListing(Self(this),
                          showPath(seriesID, QStringLiteral("/Episodes")),
                          episodesQuery({{QStringLiteral("SeasonId"), seasonID}}, limit));
}

Task<Result<void>> JellyfinClient::setPlayed(QString itemID, bool played)
{
    return runSetPlayed(Self(this), std::move(itemID), played);
}

Task<Result<std::optional<Library>>> JellyfinClient::fetchOwningLibrary(QString itemID)
{
    return runOwningLibrary(Self(this), std::move(itemID));
}

Task<Result<QList<MediaSegment>>> JellyfinClient::fetchSegments(QString itemID)
{
    return runSegments(Self(this), std::move(itemID));
}

} // namespace zavelo
