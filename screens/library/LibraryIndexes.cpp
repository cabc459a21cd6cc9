#include "core/async/TaskGroup.h"
#include "screens/library/LibraryGridModel.h"

#include <QHash>

namespace zavelo
{

namespace
{

/// Genre pictures asked for at the same time.
constexpr qsizetype genreArtworkRequests = 4;

} // namespace

Task<> LibraryGridModel::runLoadIndexes(QPointer<LibraryGridModel> self)
{
    if (!self)
        co_return;
    const qint64 indexGeneration = ++self->m_indexGeneration;
    self->setCollectionsFailed(false);
    self->setGenresFailed(false);
    const auto collections = runLoadCollections(self, indexGeneration);
    const auto genres = runLoadGenres(self, indexGeneration);
    co_await collections;
    co_await genres;
}

Task<> LibraryGridModel::runLoadCollections(QPointer<LibraryGridModel> self, qint64 indexGeneration)
{
    if (!self)
        co_return;
    const auto service = self->m_service;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await service->fetchCollections(self->m_library.id);
    if (!self)
        co_return;
    if (!answer.ok()) {
        if (self->handleIndexFailure(answer.error(), indexGeneration, cancel) && self)
            self->setCollectionsFailed(true);
        co_return;
    }
    if (self->m_indexGeneration != indexGeneration || cancel.isCancelled())
        co_return;
    self->setCollections(answer.value());
    self->setCollectionsLoad(ListLoad::loaded);
    self->ensureViewAvailable();
}

Task<> LibraryGridModel::runLoadGenres(QPointer<LibraryGridModel> self, qint64 indexGeneration)
{
    if (!self)
        co_return;
    const auto service = self->m_service;
    const CancelToken cancel = co_await currentToken();
    const auto answer = co_await service->fetchGenres(self->m_library.id);
    if (!self)
        co_return;
    if (!answer.ok()) {
        if (self->handleIndexFailure(answer.error(), indexGeneration, cancel) && self)
            self->setGenresFailed(true);
        co_return;
    }
    if (self->m_indexGeneration != indexGeneration || cancel.isCancelled())
        co_return;
    self->applyGenres(answer.value());
}

void LibraryGridModel::applyGenres(QList<Genre> genres)
{
    // Pictures already read stay with their genre; the answer's own are not used, the tiles read theirs.
    QHash<QString, QList<ArtworkRef>> known;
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
    m_genreArtworkRead.intersect(ids);
    setGenresLoad(ListLoad::loaded);
    ensureViewAvailable();
    loadGenreArtwork();
}

void LibraryGridModel::ensureViewAvailable()
{
    if (!availableViews().contains(m_view))
        setView(LibraryView::browse);
}

bool LibraryGridModel::handleIndexFailure(const ZaveloError &error, qint64 indexGeneration, const CancelToken &cancel)
{
    if (m_indexGeneration != indexGeneration || cancel.isCancelled())
        return false;
    if (error.kind() == ZaveloError::Kind::unauthorized) {
        refuseIndexes();
        return false;
    }
    return true;
}

void LibraryGridModel::refuseIndexes()
{
    ++m_indexGeneration;
    ++m_generation;
    cancelGenreArtwork();
    callUnauthorized();
}

void LibraryGridModel::cancelGenreArtwork()
{
    if (!m_genreArtwork || m_genreArtwork->cancelled)
        return;
    m_genreArtwork->cancelled = true;
    // The reader may end inside this call; it finds itself cancelled and leaves the entry alone.
    const Task<> reader = m_genreArtwork->task;
    reader.cancel();
}

void LibraryGridModel::loadGenreArtwork()
{
    if (m_genreArtwork && !m_genreArtwork->cancelled && m_genreArtworkGeneration == m_indexGeneration)
        return;
    cancelGenreArtwork();
    QList<QString> unread;
    for (const Genre &genre : m_genres->genres()) {
        if (!m_genreArtworkRead.contains(genre.id))
            unread.append(genre.id);
    }
    if (unread.isEmpty()) {
        m_genreArtwork.reset();
        return;
    }
    m_genreArtworkGeneration = m_indexGeneration;
    m_genreArtwork.reset();
    const Task<> reader = runReadGenreArtwork(this, unread, m_indexGeneration);
    // A reader that ended at once has nothing left to wait for.
    if (!reader.isFinished())
        m_genreArtwork = ArtworkReader{reader};
}

Task<LibraryGridModel::GenreArtworkAnswer>
LibraryGridModel::askGenreArtwork(std::shared_ptr<MediaLibrary> service, QString libraryID, QString genreID)
{
    const auto answer = co_await service->fetchGenreArtwork(libraryID, genreID);
    if (answer.ok())
        co_return GenreArtworkAnswer{genreID, answer.value(), std::nullopt};
    co_return GenreArtworkAnswer{genreID, std::nullopt, answer.error()};
}

Task<>
LibraryGridModel::runReadGenreArtwork(QPointer<LibraryGridModel> self, QList<QString> genreIDs, qint64 indexGeneration)
{
    if (!self)
        co_return;
    const auto service = self->m_service;
    const QString libraryID = self->m_library.id;
    const CancelToken cancel = co_await currentToken();
    TaskGroup<GenreArtworkAnswer> group;
    qsizetype next = 0;
    for (; next < std::min(genreArtworkRequests, genreIDs.size()); ++next)
        group.add(askGenreArtwork(service, libraryID, genreIDs[next]));
    for (;;) {
        const auto answer = co_await group.next();
        if (!answer)
            break;
        if (!self || self->m_indexGeneration != indexGeneration || cancel.isCancelled()) {
            group.cancelAll();
            co_return;
        }
        if (answer->failure && answer->failure->kind() == ZaveloError::Kind::unauthorized) {
            group.cancelAll();
            self->refuseIndexes();
            co_return;
        }
        if (answer->artwork)
            self->applyGenreArtwork(answer->genreID, *answer->artwork);
        if (next < genreIDs.size())
            group.add(askGenreArtwork(service, libraryID, genreIDs[next++]));
    }
    if (self && self->m_indexGeneration == indexGeneration && !cancel.isCancelled())
        self->m_genreArtwork.reset();
}

void LibraryGridModel::applyGenreArtwork(const QString &genreID, const QList<ArtworkRef> &artwork)
{
    QList<Genre> genres = m_genres->genres();
    const auto found = std::find_if(genres.begin(), genres.end(), [&genreID](const Genre &genre) {
        return genre.id == genreID;
    });
    if (found == genres.end())
        return;
    found->artwork = artwork;
    setGenres(genres);
    m_genreArtworkRead.insert(genreID);
}

Task<> LibraryGridModel::runAwaitGenreArtwork(QPointer<LibraryGridModel> self)
{
    if (!self || !self->m_genreArtwork)
        co_return;
    const Task<> reader = self->m_genreArtwork->task;
    co_await reader.join();
}

} // namespace zavelo
