/*
 * Describes one page of a grid as plain data and sends it to the matching service call.
 * `pageRequest` fetches nothing, so its results can be compared before `fetchPage` picks the
 * service method by `kind`. A folder source and a library in the folders view both become a folder
 * listing.
 */
#include "screens/library/PageRequest.h"

#include "screens/library/PageMath.h"

namespace zavelo
{

PageRequest pageRequest(const GridSource &source,
                        const QString &libraryID,
                        LibraryView view,
                        LibrarySort sort,
                        LibrarySortOrder order,
                        LibraryFilter filter,
                        qint64 startIndex)
{
    using Kind = PageRequest::Kind;
    const qint64 limit = PageMath::pageSize;
    switch (source.kind) {
    case GridSource::Kind::library:
        // The library's own ID serves as the folder ID here.
        if (view == LibraryView::folders)
            return {Kind::folder, source.id, {}, sort, order, std::nullopt, startIndex, limit};
        return {Kind::library, source.id, {}, sort, order, filter, startIndex, limit};
    case GridSource::Kind::collection:
        return {Kind::collection, source.id, libraryID, sort, order, filter, startIndex, limit};
    // A genre brings its library along in the source; the `libraryID` argument counts for
    // collections only.
    case GridSource::Kind::genre:
        return {Kind::genre, source.id, source.libraryID, sort, order, filter, startIndex, limit};
    case GridSource::Kind::folder:
        return {Kind::folder, source.id, {}, sort, order, std::nullopt, startIndex, limit};
    }
    // Reached only by a value outside the enum; the default request has an empty ID and a limit of
    // 0.
    return {};
}

Task<Result<Page<Item>>> fetchPage(std::shared_ptr<MediaLibrary> service, PageRequest request)
{
    // Stands in when the request has no filter; the folder call below does not take it.
    const auto filter = request.filter.value_or(LibraryFilter::all);
    // Called on the spot, so the reference captures stay valid. `service` and `request` are
    // by-value parameters and live in the coroutine until the fetch has ended.
    Task<Result<Page<Item>>> fetch = [&] {
        switch (request.kind) {
        case PageRequest::Kind::library:
            return service
                ->fetchLibraryPage(request.id, request.sort, request.order, filter, request.startIndex, request.limit);
        case PageRequest::Kind::collection:
            return service->fetchCollectionItems(request.id,
                                                 request.libraryID,
                                                 request.sort,
                                                 request.order,
                                                 filter,
                                                 request.startIndex,
                                                 request.limit);
        case PageRequest::Kind::genre:
            return service->fetchGenrePage(request.libraryID,
                                           request.id,
                                           request.sort,
                                           request.order,
                                           filter,
                                           request.startIndex,
                                           request.limit);
        case PageRequest::Kind::folder:
            break;
        }
        return service->fetchFolderPage(request.id, request.sort, request.order, request.startIndex, request.limit);
    }();
    auto page = co_await fetch;
    co_return page;
}

} // namespace zavelo
