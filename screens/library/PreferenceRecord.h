#pragma once

#include "core/LibraryPreference.h"

#include <optional>

namespace zavelo
{

/// The choices a grid holds when it saves them.
struct GridChoices {
    LibrarySort sort = LibrarySort::title;
    LibrarySortOrder order = LibrarySortOrder::ascending;
    LibraryFilter filter = LibraryFilter::all;
    /// The view the user chose, which may be out of force while its list is empty.
    LibraryView chosenView = LibraryView::browse;
    FoldersLayout foldersLayout = FoldersLayout::list;
};

/// What a grid writes for its library: a choice replaces only the fields it is about and keeps the saved rest
/// (the grid's own value where nothing was saved). A view choice keeps the saved sort, order, filter and layout; a
/// grid that lists folders keeps the saved filter, which it does not apply; only a library grid has a view of its
/// own to save.
LibraryPreference savedRecord(const std::optional<LibraryPreference> &saved,
                              const GridChoices &current,
                              bool viewChoice,
                              bool librarySource,
                              bool listsFolders);

} // namespace zavelo
