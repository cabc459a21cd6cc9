/*
 * Read-only queries, each handed out as a task whose Result holds either a list or an error;
 * picture addresses come through the inherited ArtworkSource, which answers at once without a
 * task.
 */
#pragma once

#include "core/Item.h"
#include "core/Library.h"
#include "core/async/Task.h"
#include "core/contracts/ArtworkSource.h"

namespace zavelo
{

/// What the home page's resume and up-next shelves read.
class ContinueWatchingSource : public ArtworkSource
{
public:
    virtual Task<Result<QList<Library>>> fetchLibraries() = 0;
    virtual Task<Result<QList<Item>>> fetchResumeItems() = 0;
    virtual Task<Result<QList<Item>>> fetchLibraryResumeItems(QString libraryID) = 0;
    virtual Task<Result<QList<Item>>> fetchNextUp() = 0;
    virtual Task<Result<QList<Item>>> fetchLibraryNextUp(QString libraryID) = 0;
};

} // namespace zavelo
