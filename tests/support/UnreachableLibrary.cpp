/*
 * Answers every library request with the same unreachable error, whatever its arguments are. The
 * one synchronous request returns the error directly; the others are coroutines that end with it
 * and await nothing on the way, so a caller meets the failure in the same place where it would
 * otherwise find a result. Nothing is stored between calls, so their order and number make no
 * difference.
 */
#include "tests/support/UnreachableLibrary.h"

namespace zavelo::test
{

Result<QUrl> UnreachableLibrary::artworkURL(const ArtworkRef &, qint64, ArtworkFormat)
{
    // The error converts to a failed Result. No Task is involved, so the caller has it as soon as
    // the call returns.
    return ZaveloError::unreachable();
}

Task<Result<QList<Library>>> UnreachableLibrary::fetchLibraries()
{
    // The co_return makes this body a coroutine: the error goes through the Task and becomes the
    // Result that the caller awaits.
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchResumeItems()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchLibraryResumeItems(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchNextUp()
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchLibraryNextUp(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>> UnreachableLibrary::fetchSeriesTitles(QList<QString>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchLatest(QString, LibraryKind)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchLatest(QString, LibraryKind, bool)
{
    // Fails by itself and does not forward to the two-argument form, so a fake that overrides one
    // of the two still gets the error from the other.
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
UnreachableLibrary::fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    // The failure replaces the whole page. An empty page would read as a library without items
    // instead.
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>> UnreachableLibrary::fetchFolderPage(QString, LibrarySort, LibrarySortOrder, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchCollections(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
UnreachableLibrary::fetchCollectionItems(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Genre>>> UnreachableLibrary::fetchGenres(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<ArtworkRef>>> UnreachableLibrary::fetchGenreArtwork(QString, QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<Page<Item>>>
UnreachableLibrary::fetchGenrePage(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchNextEpisode(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>> UnreachableLibrary::fetchRecentlyPlayed(QString, LibraryKind, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<RecommendationTitle>>>
UnreachableLibrary::fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<MovieRecommendation>>> UnreachableLibrary::fetchRecommendations(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<ItemDetail>> UnreachableLibrary::fetchItemDetail(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<PersonTitles>> UnreachableLibrary::fetchPersonTitles(QString, QList<Library>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchSeasons(QString)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchEpisodesBySeasonNumber(QString, qint64, std::optional<qint64>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<QList<Item>>> UnreachableLibrary::fetchSeasonEpisodes(QString, QString, std::optional<qint64>)
{
    co_return ZaveloError::unreachable();
}

Task<Result<void>> UnreachableLibrary::setPlayed(QString, bool)
{
    co_return ZaveloError::unreachable();
}

Task<Result<std::optional<Library>>> UnreachableLibrary::fetchOwningLibrary(QString)
{
    // A failed Result, which is not the same as a successful one that holds an empty optional.
    co_return ZaveloError::unreachable();
}

} // namespace zavelo::test
