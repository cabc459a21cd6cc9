#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/ContinueWatchingSource.h"

#include <QHash>
#include <QSet>
#include <memory>

namespace zavelo
{

/// The resume and next-up items of the libraries on Home, with the libraries each item was listed in.
struct Continue {
    /// In the order of the server's list across all libraries.
    QList<Item> resume;
    QList<Item> nextUp;
    /// Item id to the ids of the libraries whose own list held it.
    QHash<QString, QSet<QString>> libraryOf;

    friend bool operator==(const Continue &, const Continue &) = default;
};

namespace ContinueShelves
{

/// The lists across all libraries give the order; the per-library lists decide membership, so items of
/// libraries that are not on Home drop out.
Continue merge(const QList<Item> &globalResume,
               const QList<Item> &globalNextUp,
               const QList<std::pair<QString, QList<Item>>> &resumeByLibrary,
               const QList<std::pair<QString, QList<Item>>> &nextUpByLibrary);

/// Reads every list at once. One failed request fails the whole read, so Home never shows partial shelves; a
/// refused sign-in stops the other requests and wins over every other failure.
Task<Result<Continue>> load(std::shared_ptr<ContinueWatchingSource> source, QList<Library> libraries, bool withNextUp);

} // namespace ContinueShelves

} // namespace zavelo
