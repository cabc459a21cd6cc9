/*
 * Builds the preference a grid writes by choosing, field by field, between the grid's current
 * value and the saved one.
 */
#include "screens/library/PreferenceRecord.h"

namespace zavelo
{

LibraryPreference savedRecord(const std::optional<LibraryPreference> &saved,
                              const GridChoices &current,
                              bool viewChoice,
                              bool librarySource,
                              bool listsFolders)
{
    // Takes a pointer to a member, so one lambda serves fields of different types.
    const auto savedOr = [&saved](auto field, auto fallback) {
        return saved ? (*saved).*field : fallback;
    };
    const LibrarySort sort = viewChoice ? savedOr(&LibraryPreference::sort, current.sort) : current.sort;
    const LibrarySortOrder order = viewChoice ? savedOr(&LibraryPreference::order, current.order) : current.order;
    const LibraryFilter filter =
        viewChoice || listsFolders ? savedOr(&LibraryPreference::filter, current.filter) : current.filter;
    // Without a saved record, a grid that is not a library source writes browse, whatever its
    // chosenView holds.
    const LibraryView view =
        librarySource ? current.chosenView : savedOr(&LibraryPreference::view, LibraryView::browse);
    const FoldersLayout layout = listsFolders && !viewChoice
        ? current.foldersLayout
        : savedOr(&LibraryPreference::foldersLayout, current.foldersLayout);
    return LibraryPreference(sort, filter, view, order, layout);
}

} // namespace zavelo
