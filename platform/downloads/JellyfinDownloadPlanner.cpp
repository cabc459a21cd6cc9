/*
 * Builds a download plan from a chain of server requests and supplies the addresses, with token,
 * that the transfers use. `plan` takes the current client and hands it to `makePlan`, which asks
 * for detail, segments, libraries and seasons in turn and checks after each wait that the client
 * still exists. `mediaURL` and `authorize` need no request of their own; they share
 * `clientForMedia`, which falls back to a client made from the saved login, and both consult the
 * sign-out callback first.
 */
#include "platform/downloads/JellyfinDownloadPlanner.h"

#include "core/DownloadSegments.h"
#include "core/Playability.h"

#include <QUrlQuery>
#include <algorithm>

namespace zavelo
{

namespace
{

using Client = QPointer<JellyfinClient>;

// Becomes the plan's library fields; `order` is a zero-based position among the video libraries.
struct LibraryPlace {
    QString id;
    QString name;
    qint64 order = 0;
};

/// Where the download is filed: its own library in the order of the media libraries; a library of another kind, or
/// none at all, sorts after every media library.
LibraryPlace libraryPlace(const QList<Library> &libraries, const std::optional<Library> &owning, const Item &item)
{
    QList<Library> media = libraries;
    media.removeIf([](const Library &library) {
        return !library.kind.isVideo();
    });
    // Counted after the filter, so this is one past the last valid position. With libraries Films,
    // Music, Shows, where only Music is not video, the count is 2: Shows gets 1, while Music and
    // unknown libraries get 2.
    const auto count = qint64(media.size());
    if (!owning) {
        const auto name = item.kind == ItemKind::episode ? QStringLiteral("TV Shows") : QStringLiteral("Videos");
        // All titles without a library share the id "other", but the name depends on the item, so
        // episodes and other titles carry different names under it.
        return {QStringLiteral("other"), name, count};
    }
    const auto found = std::find_if(media.cbegin(), media.cend(), [&](const Library &library) {
        return library.id == owning->id;
    });
    return {owning->id, owning->name, found == media.cend() ? count : qint64(found - media.cbegin())};
}

// Logos and avatars are left out of the plan.
bool keepsPicture(ArtworkKind kind)
{
    return kind == ArtworkKind::primary || kind == ArtworkKind::backdrop || kind == ArtworkKind::thumb;
}

// The width asked of the server for each kind. Every kind is listed and there is no default label,
// so a compiler can warn when a new one is added.
qint64 pictureWidth(ArtworkKind kind)
{
    switch (kind) {
    case ArtworkKind::backdrop:
        return 1280;
    case ArtworkKind::thumb:
        return 800;
    case ArtworkKind::primary:
    case ArtworkKind::logo:
    case ArtworkKind::avatar:
        break;
    }
    return 600;
}

/// The season picture of an episode and the season it belongs to: the first season with the episode's number (two
/// absent numbers match) when it has a primary picture.
std::optional<ArtworkRef> seasonPicture(const QList<Item> &seasons, const Item &episode)
{
    const auto season = std::find_if(seasons.cbegin(), seasons.cend(), [&](const Item &candidate) {
        return candidate.seasonNumber == episode.seasonNumber;
    });
    if (season == seasons.cend())
        return std::nullopt;
    const auto picture = std::find_if(season->artwork.cbegin(), season->artwork.cend(), [](const ArtworkRef &ref) {
        return ref.kind == ArtworkKind::primary;
    });
    if (picture == season->artwork.cend())
        return std::nullopt;
    // The reference is rebuilt with the season's own id, which `makePlan` then reads back as the
    // plan's season id.
    return ArtworkRef{season->id, ArtworkKind::primary, picture->tag};
}

// Detail, segments and the library list are required: a failure of one ends the plan with its
// error. The owning library and the seasons are optional and only make the plan poorer. The id is
// taken by value because the coroutine outlives the call that started it.
Task<Result<DownloadPlan>> makePlan(Client client, QString itemID)
{
    if (!client)
        co_return ZaveloError::unreachable();
    const auto detail = co_await client->fetchItemDetail(itemID);
    if (!detail)
        co_return detail.error();
    // An item without sources has nothing to download, and `first()` below needs a list that is
    // not empty.
    if (detail->sources.isEmpty())
        co_return ZaveloError::unreachable();
    DownloadPlan plan;
    plan.item = detail->item;
    plan.source = detail->sources.first();
    // Only a file the player takes as it is gets downloaded: a remux cannot be kept.
    const auto verdict = playability(plan.source);
    if (verdict.kind() == Playability::Kind::unplayable)
        co_return ZaveloError::unplayable(*verdict.reason());

    // The client can be destroyed while the coroutine is suspended, for instance at sign-out; the
    // QPointer then reads null. The check is therefore repeated after each wait, before the next
    // use.
    if (!client)
        co_return ZaveloError::unreachable();
    const auto segmentLookup = co_await client->fetchSegments(plan.item.id);
    const auto segments = DownloadSegments::resolve(segmentLookup);
    if (!segments)
        co_return segments.error();
    plan.segments = *segments;

    if (!client)
        co_return ZaveloError::unreachable();
    const auto libraries = co_await client->fetchLibraries();
    if (!libraries)
        co_return libraries.error();
    if (!client)
        co_return ZaveloError::unreachable();
    const auto owning = co_await client->fetchOwningLibrary(plan.item.id);
    // A failed lookup is treated like "no owning library", so the title is filed under "other"
    // instead of the plan failing.
    const auto place = libraryPlace(*libraries, owning ? *owning : std::nullopt, plan.item);
    plan.libraryID = place.id;
    plan.libraryName = place.name;
    plan.libraryOrder = place.order;

    QList<ArtworkRef> pictures;
    for (const auto &ref : plan.item.artwork) {
        if (keepsPicture(ref.kind))
            pictures.append(ref);
    }
    if (plan.item.kind == ItemKind::episode && plan.item.seriesID) {
        const auto seriesID = *plan.item.seriesID;
        // The series picture comes from the series id alone, without a tag, as no series item is
        // fetched here.
        pictures.append(ArtworkRef{seriesID, ArtworkKind::primary, std::nullopt});
        if (!client)
            co_return ZaveloError::unreachable();
        const auto seasons = co_await client->fetchSeasons(seriesID);
        if (seasons) {
            // The season id is set only together with a picture. If the season list fails, no
            // season matches or the match has no primary picture, the plan goes on without either.
            if (const auto season = seasonPicture(*seasons, plan.item)) {
                plan.seasonID = season->itemID;
                pictures.append(*season);
            }
        }
    }
    if (!client)
        co_return ZaveloError::unreachable();
    // A picture for which the client gives no address is skipped; it does not fail the plan.
    for (const auto &ref : pictures) {
        const auto url = client->artworkURL(ref, pictureWidth(ref.kind), ArtworkFormat::original);
        if (url)
            plan.pictures.append({ref.itemID, ref.kind, *url});
    }
    co_return plan;
}

// Both spellings of the token parameter count, in any letter case, so an old token is dropped
// whichever form the stored address used.
bool carriesToken(const QString &name)
{
    return name.compare(u"ApiKey", Qt::CaseInsensitive) == 0 || name.compare(u"api_key", Qt::CaseInsensitive) == 0;
}

/// Whether the address lies below the server's own: the token goes nowhere else.
bool isOnServer(const QUrl &url, const QUrl &server)
{
    if (url.scheme().compare(server.scheme(), Qt::CaseInsensitive) != 0
        || url.host().compare(server.host(), Qt::CaseInsensitive) != 0
        || url.port(url.scheme() == u"https" ? 443 : 80) != server.port(server.scheme() == u"https" ? 443 : 80))
        return false;
    // The closing slash makes the comparison stop at a whole path segment: for a server at
    // "/media", "/media/Videos" matches and "/media2/Videos" does not.
    auto base = server.path();
    if (!base.endsWith(QLatin1Char('/')))
        base.append(QLatin1Char('/'));
    return url.path().startsWith(base);
}

} // namespace

JellyfinDownloadPlanner::JellyfinDownloadPlanner(CurrentClient client,
                                                 SavedLoginClient savedLoginClient,
                                                 IsSigningOut isSigningOut)
    : m_client(std::move(client))
    , m_savedLoginClient(std::move(savedLoginClient))
    , m_isSigningOut(std::move(isSigningOut))
{
}

Task<Result<DownloadPlan>> JellyfinDownloadPlanner::plan(Item item)
{
    return makePlan(Client(m_client()), std::move(item.id));
}

// The returned pointer may belong to `owned`, so the caller must keep that variable alive for as
// long as it uses the pointer. With a signed-in client `owned` stays untouched; the result is null
// when neither client exists.
JellyfinClient *JellyfinDownloadPlanner::clientForMedia(std::unique_ptr<JellyfinClient> &owned) const
{
    if (auto *current = m_client())
        return current;
    owned = m_savedLoginClient();
    return owned.get();
}

Task<Result<QUrl>> JellyfinDownloadPlanner::mediaURL(QString, QString sourceID)
{
    if (m_isSigningOut())
        co_return ZaveloError::unauthorized();
    std::unique_ptr<JellyfinClient> owned;
    auto *client = clientForMedia(owned);
    if (!client)
        co_return ZaveloError::unreachable();
    auto url = client->streamURL(sourceID);
    // The sign-in may have ended while the client was made: a token that is on its way out is not handed over.
    if (m_isSigningOut())
        co_return ZaveloError::unauthorized();
    co_return url;
}

QUrl JellyfinDownloadPlanner::authorize(const QUrl &stored) const
{
    if (m_isSigningOut())
        return stored;
    std::unique_ptr<JellyfinClient> owned;
    const auto *client = clientForMedia(owned);
    if (!client || !client->accessToken() || !isOnServer(stored, client->serverURL()))
        return stored;
    // The query is rebuilt without its old token parameters, so exactly one token remains. Names
    // and values are read and added fully encoded, which carries the other parameters over
    // unchanged.
    QUrlQuery query(stored);
    QUrlQuery authorized;
    for (const auto &[name, value] : query.queryItems(QUrl::FullyEncoded)) {
        if (!carriesToken(name))
            authorized.addQueryItem(name, value);
    }
    // Last, where the stream address carries it.
    authorized.addQueryItem(QStringLiteral("ApiKey"),
                            QString::fromLatin1(QUrl::toPercentEncoding(*client->accessToken())));
    QUrl url = stored;
    url.setQuery(authorized.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

} // namespace zavelo
