/*
 * Gives tests a base for fake media libraries: a fake overrides the requests it answers and
 * inherits a failure for the rest. A call lands in the fake's override or, where it has none, in
 * the method here, so a request that a test did not plan for shows up as an error and not as an
 * invented result. A pure virtual method added to the interface needs an override here as well, or
 * the fakes that do not define it themselves become abstract.
 */
#pragma once

#include "core/contracts/MediaLibrary.h"

namespace zavelo::test
{

/// A media library whose every request fails as unreachable. A test's fake derives from it and answers only
/// the requests its test is about.
class UnreachableLibrary : public MediaLibrary
{
public:
    // The only request here without a Task: an override has to answer on the spot and cannot
    // suspend.
    Result<QUrl> artworkURL(const ArtworkRef &, qint64, ArtworkFormat) override;
    Task<Result<QList<Library>>> fetchLibraries() override;
    Task<Result<QList<Item>>> fetchResumeItems() override;
    Task<Result<QList<Item>>> fetchLibraryResumeItems(QString) override;
    Task<Result<QList<Item>>> fetchNextUp() override;
    Task<Result<QList<Item>>> fetchLibraryNextUp(QString) override;
    Task<Result<QList<RecommendationTitle>>> fetchSeriesTitles(QList<QString>) override;
    // The two overloads are separate virtual methods. A fake that overrides just one hides the
    // other from calls made through the fake's own type; calls through a reference to this class
    // still find both.
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind) override;
    Task<Result<QList<Item>>> fetchLatest(QString, LibraryKind, bool) override;
    Task<Result<Page<Item>>>
        fetchLibraryPage(QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<Page<Item>>> fetchFolderPage(QString, LibrarySort, LibrarySortOrder, qint64, qint64) override;
    Task<Result<QList<Item>>> fetchCollections(QString) override;
    Task<Result<Page<Item>>>
        fetchCollectionItems(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<QList<Genre>>> fetchGenres(QString) override;
    Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(QString, QString) override;
    Task<Result<Page<Item>>>
        fetchGenrePage(QString, QString, LibrarySort, LibrarySortOrder, LibraryFilter, qint64, qint64) override;
    Task<Result<QList<Item>>> fetchNextEpisode(QString) override;
    Task<Result<QList<RecommendationTitle>>> fetchRecentlyPlayed(QString, LibraryKind, qint64) override;
    Task<Result<QList<RecommendationTitle>>>
        fetchTopRatedUnplayed(QString, LibraryKind, QList<QString>, qint64) override;
    Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString) override;
    Task<Result<ItemDetail>> fetchItemDetail(QString) override;
    Task<Result<PersonTitles>> fetchPersonTitles(QString, QList<Library>) override;
    Task<Result<QList<Item>>> fetchSeasons(QString) override;
    Task<Result<QList<Item>>> fetchEpisodesBySeasonNumber(QString, qint64, std::optional<qint64>) override;
    Task<Result<QList<Item>>> fetchSeasonEpisodes(QString, QString, std::optional<qint64>) override;
    Task<Result<void>> setPlayed(QString, bool) override;
    Task<Result<std::optional<Library>>> fetchOwningLibrary(QString) override;
};

} // namespace zavelo::test
