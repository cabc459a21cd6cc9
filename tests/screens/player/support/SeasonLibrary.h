#pragma once

#include "core/contracts/MediaLibrary.h"

#include <QHash>
#include <QList>
#include <utility>

namespace zavelo
{

/// A media library that knows the episodes of one show's seasons by number and nothing else: every other
/// request fails as unreachable. A season it has no entry for answers an empty list, as the server does.
class SeasonLibrary final : public MediaLibrary
{
public:
    /// The answer for one season number: its episodes or a failure.
    QHash<qint64, Result<QList<Item>>> seasons;
    /// Every season request, in order.
    QList<std::pair<QString, qint64>> asked;

    Task<Result<QList<Item>>> fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber) override
    {
        asked.append({seriesID, seasonNumber});
        co_return seasons.value(seasonNumber, QList<Item>());
    }

    Result<QUrl> artworkURL(const ArtworkRef &, qint64, ArtworkFormat) override
    {
        return ZaveloError::unreachable();
    }
    Task<Result<QList<Library>>> fetchLibraries() override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchResumeItems() override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchLibraryResumeItems(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchNextUp() override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchLibraryNextUp(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString>) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind, bool) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<Page<Item>>>
    fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<Page<Item>>> fetchFolderPage(QString, LibrarySort, LibrarySortOrder, qint64, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchCollections(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<Page<Item>>>
    fetchCollectionItems(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Genre>>> fetchGenres(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(QString, QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<Page<Item>>>
    fetchGenrePage(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchNextEpisode(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<RecommendationTitle>>> fetchRecentlyPlayed(QString, LibraryKind, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<RecommendationTitle>>>
    fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<ItemDetail>> fetchItemDetail(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<PersonTitles>> fetchPersonTitles(QString, QList<Library>) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchSeasons(QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<QList<Item>>> fetchSeasonEpisodes(QString, QString) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<void>> setPlayed(QString, bool) override
    {
        co_return ZaveloError::unreachable();
    }
    Task<Result<std::optional<Library>>> fetchOwningLibrary(QString) override
    {
        co_return ZaveloError::unreachable();
    }
};

} // namespace zavelo
