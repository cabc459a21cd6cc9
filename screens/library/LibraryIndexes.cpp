/*
 * Reads a library's collections and genres side by side into two row models, then fills in the
 * genre pictures with a few requests at a time. The reads are static coroutines that hold a
 * `QPointer` and the generation they started under, and check both before applying an answer.
 * `load` and `stop` move the generation on, which turns answers still under way into no-ops. A
 * genre answer leads through `applyGenres` to `loadArtwork`, whose reader writes the pictures back
 * through `applyGenreArtwork`. An unauthorized answer to a current read ends in `refuse`.
 */
#include "screens/library/LibraryIndexes.h"

#include "core/async/TaskGroup.h"

#include <QHash>

namespace zavelo
{

namespace
{

/// Genre pictures asked for at the same time.
constexpr qsizetype genreArtworkRequests = 4;

} // namespace

LibraryIndexes::LibraryIndexes(QString libraryID, std::shared_ptr<MediaLibrary> service, QObject *parent)
    : QObject(parent)
    , m_libraryID(std::move(libraryID))
    , m_service(std::move(service))
    , m_collections(new ItemRowsModel(this))
    , m_genres(new GenreRowsModel(this))
{
}

Task<> LibraryIndexes::load()
{
    // Makes an earlier load stale at once: if that one started under 1, this one runs under 2 and
    // the late answer fails the comparison.
    const qint64 generation = ++m_generation;
    setCollectionsFailed(false);
    setGenresFailed(false);
    const QPointer self(this);
    // Both reads are created before the first await, so a slow collections answer does not hold
    // back the genres.
    const auto collections = runLoadCollections(self, generation);
    const auto genres = runLoadGenres(self, generation);
    co_await collections;
    co_await genres;
}

Task<> LibraryIndexes::runLoadCollections(QPointer<LibraryIndexes> self, qint64 generation)
{
    if (!self)
        co_return;
    // The coroutine's own share of the service keeps it alive across the await, even when this
    // object is destroyed meanwhile.
    const auto service = self->m_service;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await service->fetchCollections(self->m_libraryID);
    if (!self)
        co_return;
    if (!answer.ok()) {
        // Stale, cancelled and unauthorized failures come back false, so the flag tells only of
        // the current read. The rows of an earlier read stay in place.
        if (self->handleFailure(answer.error(), generation, cancel) && self)
            self->setCollectionsFailed(true);
        co_return;
    }
    if (self->m_generation != generation || cancel.isCancelled())
        co_return;
    self->setCollections(answer.value());
    // Set after the rows, so that a slot on the load state already finds them. On a repeated read
    // the state does not change, and `listRead` still tells that an answer came.
    self->setCollectionsLoad(ListLoad::loaded);
    Q_EMIT self->listRead();
}

Task<> LibraryIndexes::runLoadGenres(QPointer<LibraryIndexes> self, qint64 generation)
{
    if (!self)
        co_return;
    const auto service = self->m_service;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await service->fetchGenres(self->m_libraryID);
    if (!self)
        co_return;
    if (!answer.ok()) {
        if (self->handleFailure(answer.error(), generation, cancel) && self)
            self->setGenresFailed(true);
        co_return;
    }
    if (self->m_generation != generation || cancel.isCancelled())
        co_return;
    self->applyGenres(answer.value());
}

void LibraryIndexes::applyGenres(QList<Genre> genres)
{
    // Pictures already read stay with their genre; the answer's own are not used, the tiles read theirs.
    QHash<QString, QList<ArtworkRef>> known;
    // Should an ID occur twice among the rows, the first one's pictures are kept.
    for (const Genre &genre : m_genres->genres()) {
        if (!known.contains(genre.id))
            known.insert(genre.id, genre.artwork);
    }
    QSet<QString> ids;
    for (Genre &genre : genres) {
        genre.artwork = known.value(genre.id);
        ids.insert(genre.id);
    }
    setGenres(genres);
    // Forgets genres that left the list, so that one coming back later is asked for again. With a
    // and b read and an answer of b and c, only b stays, and `loadArtwork` asks for c.
    m_artworkRead.intersect(ids);
    setGenresLoad(ListLoad::loaded);
    // A slot on `listRead` may delete this object, hence the guard before the next member call.
    const QPointer self(this);
    Q_EMIT listRead();
    if (self)
        loadArtwork();
}

bool LibraryIndexes::handleFailure(const ZaveloError &error, qint64 generation, const CancelToken &cancel)
{
    // Comes before the unauthorized case, so that a refusal of an outdated read cannot stop the
    // current one.
    if (m_generation != generation || cancel.isCancelled())
        return false;
    if (error.kind() == ZaveloError::Kind::unauthorized) {
        refuse();
        return false;
    }
    return true;
}

void LibraryIndexes::refuse()
{
    // Stopping before the signal makes the other reads stale first: when both lists are refused,
    // `refused` goes out once.
    stop();
    Q_EMIT refused();
}

void LibraryIndexes::stop()
{
    // The list reads are not cancelled here; they run to their end and fail the generation check.
    // Only the pictures' reader is cancelled outright.
    ++m_generation;
    cancelArtwork();
}

void LibraryIndexes::cancelArtwork()
{
    if (!m_artwork || m_artwork->cancelled)
        return;
    m_artwork->cancelled = true;
    // The reader may end inside this call; it finds itself cancelled and leaves the entry alone.
    const Task<> reader = m_artwork->task;
    reader.cancel();
}

void LibraryIndexes::loadArtwork()
{
    // A reader left from an older generation does not count as running: it is cancelled below and
    // replaced by one for the present rows.
    if (m_artwork && !m_artwork->cancelled && m_artworkGeneration == m_generation)
        return;
    cancelArtwork();
    QList<QString> unread;
    for (const Genre &genre : m_genres->genres()) {
        if (!m_artworkRead.contains(genre.id))
            unread.append(genre.id);
    }
    if (unread.isEmpty()) {
        m_artwork.reset();
        return;
    }
    m_artworkGeneration = m_generation;
    m_artwork.reset();
    // The reader may run to its end inside this call, before there is an entry for it to clear.
    // Storing it then would make later calls of the same generation return early.
    const Task<> reader = runReadArtwork(this, unread, m_generation);
    // A reader that ended at once has nothing left to wait for.
    if (!reader.isFinished())
        m_artwork = ArtworkReader{reader};
}

// Works on copies alone and needs no `LibraryIndexes`. The genre ID travels with the answer, so
// the reader can tell which tile it belongs to.
Task<LibraryIndexes::GenreArtworkAnswer>
LibraryIndexes::askGenreArtwork(std::shared_ptr<MediaLibrary> service, QString libraryID, QString genreID)
{
    const auto answer = co_await service->fetchGenreArtwork(libraryID, genreID);
    if (answer.ok())
        co_return GenreArtworkAnswer{genreID, answer.value(), std::nullopt};
    co_return GenreArtworkAnswer{genreID, std::nullopt, answer.error()};
}

Task<> LibraryIndexes::runReadArtwork(QPointer<LibraryIndexes> self, QList<QString> genreIDs, qint64 generation)
{
    if (!self)
        co_return;
    const auto service = self->m_service;
    const QString libraryID = self->m_libraryID;
    const CancelToken cancel = co_await currentToken();
    TaskGroup<GenreArtworkAnswer> group;
    qsizetype next = 0;
    // Fills the window, and each handled answer below adds one more request. With 10 genres, 4
    // start here, the first 6 answers bring in the rest and the last 4 add none.
    for (; next < std::min(genreArtworkRequests, genreIDs.size()); ++next)
        group.add(askGenreArtwork(service, libraryID, genreIDs[next]));
    for (;;) {
        const auto answer = co_await group.next();
        if (!answer)
            break;
        // Tested before the answer is looked at, so an outdated refusal is dropped like any other
        // outdated answer.
        if (!self || self->m_generation != generation || cancel.isCancelled()) {
            group.cancelAll();
            co_return;
        }
        if (answer->failure && answer->failure->kind() == ZaveloError::Kind::unauthorized) {
            group.cancelAll();
            self->refuse();
            co_return;
        }
        // Any other failure is passed over without a signal. Its genre stays out of
        // `m_artworkRead`, so a later `loadArtwork` asks again.
        if (answer->artwork)
            self->applyGenreArtwork(answer->genreID, *answer->artwork);
        if (next < genreIDs.size())
            group.add(askGenreArtwork(service, libraryID, genreIDs[next++]));
    }
    // Only the current reader may clear the entry; an outdated one could wipe out its successor's.
    if (self && self->m_generation == generation && !cancel.isCancelled())
        self->m_artwork.reset();
}

void LibraryIndexes::applyGenreArtwork(const QString &genreID, const QList<ArtworkRef> &artwork)
{
    QList<Genre> genres = m_genres->genres();
    const auto found = std::find_if(genres.begin(), genres.end(), [&genreID](const Genre &genre) {
        return genre.id == genreID;
    });
    // The genre may have left the list; it is then not marked as read. An empty picture list for a
    // present genre does count as read.
    if (found == genres.end())
        return;
    found->artwork = artwork;
    setGenres(genres);
    m_artworkRead.insert(genreID);
}

Task<> LibraryIndexes::awaitArtwork()
{
    if (!m_artwork)
        co_return;
    // A copy, because the reader clears `m_artwork` when it ends, while this coroutine still waits
    // on the task.
    const Task<> reader = m_artwork->task;
    co_await reader.join();
}

ItemRowsModel *LibraryIndexes::collectionList() const
{
    return m_collections;
}

GenreRowsModel *LibraryIndexes::genreList() const
{
    return m_genres;
}

LibraryIndexes::ListLoad LibraryIndexes::collectionsLoad() const
{
    return m_collectionsLoad;
}

LibraryIndexes::ListLoad LibraryIndexes::genresLoad() const
{
    return m_genresLoad;
}

bool LibraryIndexes::collectionsFailed() const
{
    return m_collectionsFailed;
}

bool LibraryIndexes::genresFailed() const
{
    return m_genresFailed;
}

bool LibraryIndexes::loaded() const
{
    return m_collectionsLoad == ListLoad::loaded && m_genresLoad == ListLoad::loaded;
}

IndexLists LibraryIndexes::lists() const
{
    return {m_collectionsLoad,
            !m_collections->items().isEmpty(),
            m_collectionsFailed,
            m_genresLoad,
            !m_genres->genres().isEmpty(),
            m_genresFailed};
}

void LibraryIndexes::setCollections(const QList<Item> &collections)
{
    if (m_collections->setItems(collections))
        Q_EMIT collectionsChanged();
}

void LibraryIndexes::setGenres(const QList<Genre> &genres)
{
    if (m_genres->setGenres(genres))
        Q_EMIT genresChanged();
}

void LibraryIndexes::setCollectionsLoad(ListLoad load)
{
    if (m_collectionsLoad == load)
        return;
    m_collectionsLoad = load;
    Q_EMIT collectionsLoadChanged();
}

void LibraryIndexes::setGenresLoad(ListLoad load)
{
    if (m_genresLoad == load)
        return;
    m_genresLoad = load;
    Q_EMIT genresLoadChanged();
}

void LibraryIndexes::setCollectionsFailed(bool failed)
{
    if (m_collectionsFailed == failed)
        return;
    m_collectionsFailed = failed;
    Q_EMIT collectionsFailedChanged();
}

void LibraryIndexes::setGenresFailed(bool failed)
{
    if (m_genresFailed == failed)
        return;
    m_genresFailed = failed;
    Q_EMIT genresFailedChanged();
}

} // namespace zavelo
