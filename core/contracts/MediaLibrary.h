/*
 * Widens the source interfaces beneath it with paged listings, series and person lookups and the
 * played mark, so one object can serve the home shelves, the picks and the browsing screens. Every
 * call declared here is a task giving a Result, and the identifiers found in one answer are the
 * arguments of the next. Arguments are passed by value, so a coroutine implementing a call owns
 * them across its suspensions.
 */
#pragma once

#include "core/ItemDetail.h"
#include "core/LibraryPreference.h"
#include "core/Person.h"
#include "core/contracts/FreshSource.h"

#include <optional>

namespace zavelo
{

/// Everything the browsing screens read from the server. Identifiers are the server's; a folder listing also
/// takes a folder id made from item paths.
class MediaLibrary : public FreshSource
{
public:
    // No cursor is kept between calls: the window is startIndex and limit, and the caller has to
    // repeat the same sort, order and filter for each window, or neighbouring pages may overlap or
    // leave titles out.
    virtual Task<Result<Page<Item>>> fetchLibraryPage(QString libraryID,
                                                      LibrarySort sort,
                                                      LibrarySortOrder order,
                                                      LibraryFilter filter,
                                                      qint64 startIndex,
                                                      qint64 limit) = 0;
    virtual Task<Result<Page<Item>>>
    fetchFolderPage(QString folderID, LibrarySort sort, LibrarySortOrder order, qint64 startIndex, qint64 limit) = 0;
    virtual Task<Result<QList<Item>>> fetchCollections(QString libraryID) = 0;
    virtual Task<Result<Page<Item>>> fetchCollectionItems(QString collectionID,
                                                          QString libraryID,
                                                          LibrarySort sort,
                                                          LibrarySortOrder order,
                                                          LibraryFilter filter,
                                                          qint64 startIndex,
                                                          qint64 limit) = 0;
    virtual Task<Result<QList<Genre>>> fetchGenres(QString libraryID) = 0;
    // Gives references, not addresses; each one still goes through artworkURL() with the wanted
    // width and format.
    virtual Task<Result<QList<ArtworkRef>>> fetchGenreArtwork(QString libraryID, QString genreID) = 0;
    virtual Task<Result<Page<Item>>> fetchGenrePage(QString libraryID,
                                                    QString genreID,
                                                    LibrarySort sort,
                                                    LibrarySortOrder order,
                                                    LibraryFilter filter,
                                                    qint64 startIndex,
                                                    qint64 limit) = 0;
    /// At most one item: the next episode of the series to watch.
    virtual Task<Result<QList<Item>>> fetchNextEpisode(QString seriesID) = 0;
    virtual Task<Result<QList<RecommendationTitle>>>
    fetchRecentlyPlayed(QString libraryID, LibraryKind kind, qint64 limit) = 0;
    virtual Task<Result<QList<RecommendationTitle>>>
    fetchTopRatedUnplayed(QString libraryID, LibraryKind kind, QList<QString> genreIDs, qint64 limit) = 0;
    virtual Task<Result<QList<MovieRecommendation>>> fetchRecommendations(QString libraryID) = 0;
    virtual Task<Result<ItemDetail>> fetchItemDetail(QString itemID) = 0;
    // The caller supplies the libraries, in the form fetchLibraries() returns them.
    virtual Task<Result<PersonTitles>> fetchPersonTitles(QString personID, QList<Library> libraries) = 0;
    virtual Task<Result<QList<Item>>> fetchSeasons(QString seriesID) = 0;
    /// A season's episodes in order; with `limit`, only that many of its first.
    virtual Task<Result<QList<Item>>>
    fetchEpisodesBySeasonNumber(QString seriesID, qint64 seasonNumber, std::optional<qint64> limit) = 0;
    // Selects the season by its id, where the call above goes by its number within the series.
    virtual Task<Result<QList<Item>>>
    fetchSeasonEpisodes(QString seriesID, QString seasonID, std::optional<qint64> limit) = 0;
    // Success carries no value, so a caller holding a copy of the item has to change or fetch that
    // copy itself.
    virtual Task<Result<void>> setPlayed(QString itemID, bool played) = 0;
    // Three outcomes to tell apart: an error, a success without a library, and a success with one.
    // Check the Result first and then the optional inside it.
    virtual Task<Result<std::optional<Library>>> fetchOwningLibrary(QString itemID) = 0;
};

} // namespace zavelo
