#pragma once

#include "core/Library.h"
#include "core/Recommendation.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/FreshSource.h"
#include "screens/home/HomeShelf.h"
#include "screens/home/SeriesTitleReads.h"

#include <memory>

namespace zavelo
{

/// The "latest-" shelves: what each library on Home added last.
namespace FreshShelves
{

/// The most series one shows library looks up.
inline constexpr qsizetype seriesLimit = 40;

/// The newest episode of each series in a list of new episodes, newest series first.
struct SeriesLatest {
    /// In the order of each series' first (newest) episode, at most `seriesLimit`.
    QList<QString> seriesIDs;
    QHash<QString, Item> latest;

    friend bool operator==(const SeriesLatest &, const SeriesLatest &) = default;
};

/// The titles a library's newest additions put on its shelf: movies for a movie library, videos for home video
/// and music video libraries, nothing for other kinds. Shows libraries go through `seriesLatest`.
QList<Item> titles(const QList<Item> &answer, const LibraryKind &kind);

/// Episodes without a series are passed over.
SeriesLatest seriesLatest(const QList<Item> &episodes);

/// The series found by the lookup, in the order of `latest`, each with its newest episode as part and note.
HomeFresh seriesShelf(const SeriesLatest &latest, const QList<RecommendationTitle> &series);

/// A failed series lookup gives an empty shelf unless `strict` is set or the sign-in was refused. The series are
/// read through `series` when given, else from `source` directly.
Task<Result<HomeFresh>> loadFresh(QString libraryID,
                                  LibraryKind kind,
                                  std::shared_ptr<FreshSource> source,
                                  bool strict,
                                  std::shared_ptr<SeriesTitleReads> series = nullptr);

struct Loaded {
    /// One per library, in the libraries' order.
    QList<HomeFresh> fresh;
    /// Some library's request was refused as unauthorized.
    bool denied = false;
};

/// Every library at once; a failed library gets an empty shelf.
Task<Loaded> loadFreshShelves(QList<Library> libraries,
                              std::shared_ptr<FreshSource> source,
                              std::shared_ptr<SeriesTitleReads> series = nullptr);

} // namespace FreshShelves

} // namespace zavelo
