#pragma once

#include "core/LibraryPreference.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/MediaLibrary.h"
#include "screens/browse/GridSource.h"

#include <optional>

namespace zavelo
{

/// One page request of a grid: which list is read and with which choices.
struct PageRequest {
    enum class Kind { library, folder, collection, genre };

    Kind kind = Kind::library;
    /// The library, folder, collection or genre read.
    QString id;
    /// The library a collection's or genre's items must belong to; empty otherwise.
    QString libraryID;
    LibrarySort sort = LibrarySort::title;
    LibrarySortOrder order = LibrarySortOrder::ascending;
    /// Folder listings take no filter.
    std::optional<LibraryFilter> filter;
    qint64 startIndex = 0;
    qint64 limit = 0;

    friend bool operator==(const PageRequest &, const PageRequest &) = default;
};

/// A library lists its items in every view but folders, where it lists its top-level folders.
PageRequest pageRequest(const GridSource &source,
                        const QString &libraryID,
                        LibraryView view,
                        LibrarySort sort,
                        LibrarySortOrder order,
                        LibraryFilter filter,
                        qint64 startIndex);

Task<Result<Page<Item>>> fetchPage(std::shared_ptr<MediaLibrary> service, PageRequest request);

} // namespace zavelo
