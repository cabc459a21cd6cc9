/*
 * Reads the picks and more-like shelves of the Home libraries, each in its own coroutine, and
 * reports them by signal. start builds one or two requests per library, and runRequest awaits each
 * and emits what came of it. m_generation ties answers to their round: cancel counts it up, and
 * later answers to the old round are dropped. start itself does not end a previous round, so
 * cancel has to come first when that round should no longer count.
 */
#include "screens/home/PicksLoader.h"

#include "screens/home/RecommendationPicker.h"

namespace zavelo
{

namespace
{

constexpr qsizetype picksLimit = 20;

// Recently played titles give the top genres, top rated unplayed titles of those genres make the
// pool, and the daily shuffle picks from it. A failed fetch ends with its error, a cancelled run
// with an empty list.
Task<Result<QList<Item>>> todaysPicks(Library library,
                                      std::shared_ptr<MediaLibrary> source,
                                      QList<Item> excluded,
                                      QString day,
                                      std::shared_ptr<SeriesTitleReads> reads)
{
    const CancelToken cancel = co_await currentToken();
    const bool shows = library.kind.kind() == LibraryKind::Kind::shows;
    const auto played = co_await source->fetchRecentlyPlayed(library.id, library.kind, shows ? 50 : 30);
    if (!played.ok())
        co_return played.error();
    if (cancel.isCancelled())
        co_return QList<Item>();
    QList<RecommendationTitle> basis = played.value();
    // For shows the genres come from the series behind the played titles. Ten episodes of one
    // series ask for one id, but each of the ten entries gets that series' genres.
    if (shows) {
        QSet<QString> seen;
        for (const auto &title : basis) {
            if (title.item.seriesID)
                seen.insert(*title.item.seriesID);
        }
        QList<QString> seriesIDs(seen.begin(), seen.end());
        // A QSet has no dependable order; sorted, the same series make the same request.
        std::sort(seriesIDs.begin(), seriesIDs.end());
        if (!seriesIDs.isEmpty()) {
            // Named, not a temporary of the await: GCC 12 destroys such a temporary twice when it has finished.
            auto reading = reads ? reads->fetch(seriesIDs) : source->fetchSeriesTitles(seriesIDs);
            const auto series = co_await reading;
            if (!series.ok())
                co_return series.error();
            if (cancel.isCancelled())
                co_return QList<Item>();
            QHash<QString, QList<QString>> genresOf;
            for (const auto &title : series.value())
                genresOf.insert(title.item.id, title.genreIDs);
            for (auto &title : basis) {
                // A title whose series is not in the answer keeps its own genres.
                if (title.item.seriesID && genresOf.contains(*title.item.seriesID))
                    title.genreIDs = genresOf.value(*title.item.seriesID);
            }
        }
    }
    const auto genres = RecommendationPicker::topGenres(basis);
    const auto rated = co_await source->fetchTopRatedUnplayed(library.id, library.kind, genres, 60);
    if (!rated.ok())
        co_return rated.error();
    if (cancel.isCancelled())
        co_return QList<Item>();
    QList<RecommendationTitle> pool;
    // Fetches again without genres only when too few candidates remain: 14 after the exclusions
    // do, 20 do not. With no genres the first fetch was already unrestricted, so a second would
    // ask the same.
    if (!genres.isEmpty() && RecommendationPicker::candidates(rated.value(), excluded).size() < picksLimit) {
        const auto fallback = co_await source->fetchTopRatedUnplayed(library.id, library.kind, {}, 60);
        if (!fallback.ok())
            co_return fallback.error();
        if (cancel.isCancelled())
            co_return QList<Item>();
        pool = RecommendationPicker::pool(rated.value(), fallback.value(), excluded, picksLimit);
    } else {
        pool = RecommendationPicker::pool(rated.value(), {}, excluded, picksLimit);
    }
    co_return RecommendationPicker::dailyShuffle(pool, library.id, day, picksLimit);
}

Task<Result<std::optional<HomeShelf>>> todaysPicksShelf(Library library,
                                                        std::shared_ptr<MediaLibrary> source,
                                                        QList<Item> excluded,
                                                        QString day,
                                                        std::shared_ptr<SeriesTitleReads> series)
{
    const auto picks = co_await todaysPicks(library, source, excluded, day, series);
    if (!picks.ok())
        co_return picks.error();
    // No picks still make a shelf here; runRequest looks at its items and reports it as empty.
    co_return std::optional(HomeShelf{QStringLiteral("recommended-") + library.id,
                                      QStringLiteral("Today's picks in ") + library.name,
                                      HomeShelf::Style::poster,
                                      picks.value(),
                                      {},
                                      {}});
}

Task<Result<std::optional<HomeShelf>>> moreLikeShelf(Library library, std::shared_ptr<MediaLibrary> source)
{
    const auto groups = co_await source->fetchRecommendations(library.id);
    if (!groups.ok())
        co_return groups.error();
    // The first group of a fitting type decides, even when it holds no movie; later groups are not
    // looked at.
    for (const auto &group : groups.value()) {
        if (group.type != QLatin1String("SimilarToRecentlyPlayed") && group.type != QLatin1String("SimilarToLikedItem"))
            continue;
        QList<Item> movies;
        for (const auto &item : group.items) {
            if (item.kind == ItemKind::movie && movies.size() < picksLimit)
                movies.append(item);
        }
        co_return std::optional(HomeShelf{QStringLiteral("because-") + library.id,
                                          QStringLiteral("More like ") + group.baselineName,
                                          HomeShelf::Style::poster,
                                          movies,
                                          {},
                                          {}});
    }
    co_return std::optional<HomeShelf>();
}

} // namespace

PicksLoader::PicksLoader(std::shared_ptr<MediaLibrary> library, QObject *parent)
    : QObject(parent)
    , m_library(std::move(library))
{
}

PicksLoader::~PicksLoader()
{
    cancel();
}

void PicksLoader::cancel()
{
    // Counted up first, so a request that resumes during the cancelling sees that it is outdated.
    // The map is emptied before the loop, which then runs over a list nobody else changes.
    ++m_generation;
    const auto tasks = std::exchange(m_tasks, {});
    for (const auto &task : tasks)
        task.cancel();
}

void PicksLoader::start(const QList<Library> &home,
                        const QList<Item> &excluded,
                        const QString &day,
                        std::shared_ptr<SeriesTitleReads> series)
{
    // Read once for the whole round: if a signal handler calls cancel midway, the remaining
    // requests carry the old generation and their answers are dropped.
    const qint64 g = m_generation;
    QList<Request> requests;
    for (const auto &library : home) {
        // The captures are copies, so a fetch does not depend on the loader or on the caller's
        // lists staying alive.
        requests.append(
            {QStringLiteral("recommended-") + library.id, [library, source = m_library, excluded, day, series] {
                 return todaysPicksShelf(library, source, excluded, day, series);
             }});
        if (library.kind.kind() == LibraryKind::Kind::movies) {
            requests.append({QStringLiteral("because-") + library.id, [library, source = m_library] {
                                 return moreLikeShelf(library, source);
                             }});
        }
    }
    const QPointer<PicksLoader> self(this);
    for (const auto &request : requests) {
        const auto task = runRequest(self, request, g);
        // A request that finishes at once emits during the call, and a handler may delete the
        // loader; m_tasks must not be touched then.
        if (!self)
            return;
        // A finished task needs neither cancelling nor waiting for.
        if (!task.isFinished())
            m_tasks.insert(request.id, task);
    }
}

Task<> PicksLoader::runRequest(QPointer<PicksLoader> loader, Request request, qint64 generation)
{
    const CancelToken cancel = co_await currentToken();
    const auto shelf = co_await request.fetch();
    if (!loader || loader->m_generation != generation || cancel.isCancelled())
        co_return;
    if (!shelf.ok()) {
        // Other errors end without a signal, so a listener can't mistake a failed read for an
        // empty shelf.
        if (shelf.error().kind() == ZaveloError::Kind::unauthorized)
            Q_EMIT loader->refused();
        co_return;
    }
    if (shelf.value() && !shelf.value()->items.isEmpty())
        Q_EMIT loader->shelfRead(*shelf.value());
    else
        Q_EMIT loader->shelfEmpty(request.id);
}

Task<> PicksLoader::settle()
{
    return runSettle(QPointer(this), m_generation);
}

Task<> PicksLoader::runSettle(QPointer<PicksLoader> loader, qint64 generation)
{
    const CancelToken cancel = co_await currentToken();
    // A copy, since the map can change and the loader can go while the tasks are awaited.
    const auto tasks = loader->m_tasks.values();
    // Awaiting links cancellation: a cancelled waiter cancels the tasks it waits for.
    for (const auto &task : tasks)
        co_await task;
    // After a cancel the map may already hold the tasks of a newer round, which must stay.
    if (loader && loader->m_generation == generation && !cancel.isCancelled())
        loader->m_tasks.clear();
}

} // namespace zavelo
