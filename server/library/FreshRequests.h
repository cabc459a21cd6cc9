#pragma once

// Continue watching, up next and the newest additions of a library.

#include "server/library/LibraryRequests.h"

namespace zavelo::FreshRequests
{

using LibraryRequests::Client;

/// Resumable items of every library, or of one.
Task<Result<QList<Item>>> getResumeItems(Client self, std::optional<QString> libraryID);
/// The next episodes to watch across every library, or within one.
Task<Result<QList<Item>>> getNextUp(Client self, std::optional<QString> libraryID);
/// The next episode of one series: empty or one item.
Task<Result<QList<Item>>> fetchNextEpisode(Client self, QString seriesID);
/// The newest additions of a library of the given kind; nothing is asked for kinds without them. With `strict`
/// false a later page of a show library that fails answers the episodes read before it.
Task<Result<QList<Item>>> fetchLatest(Client self, QString libraryID, LibraryKind kind, bool strict);

} // namespace zavelo::FreshRequests
