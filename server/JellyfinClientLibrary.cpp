// Libraries, listings, continue watching, fresh items and recommendation candidates.

#include "server/JellyfinClient.h"

namespace zavelo
{

Task<Result<QList<Library>>> JellyfinClient::fetchLibraries()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Library>>> JellyfinClient::restoreLibraries()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchResumeItems()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchLibraryResumeItems(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchNextUp()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchLibraryNextUp(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>> JellyfinClient::fetchSeriesTitles(QList<QString>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchLatest(QString, LibraryKind)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchLatest(QString, LibraryKind, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
JellyfinClient::fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>> JellyfinClient::fetchFolderPage(QString, LibrarySort, LibrarySortOrder, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchCollections(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
JellyfinClient::fetchCollectionItems(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Genre>>> JellyfinClient::fetchGenres(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<ArtworkRef>>> JellyfinClient::fetchGenreArtwork(QString, QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
JellyfinClient::fetchGenrePage(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> JellyfinClient::fetchNextEpisode(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>> JellyfinClient::fetchRecentlyPlayed(QString, LibraryKind, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>>
JellyfinClient::fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<MovieRecommendation>>> JellyfinClient::fetchRecommendations(QString)
{
    co_return ZaveloError::unreachable();
}

} // namespace zavelo
