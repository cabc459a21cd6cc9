#pragma once

#include "core/LibraryPreference.h"
#include "screens/browse/GridSource.h"
#include "screens/library/GridStates.h"

#include <QList>

namespace zavelo
{

/// Which controls and which listing a grid offers for its source and view.
struct GridFlags {
    /// The grid reads folder pages rather than item pages.
    bool listsFolders = false;
    bool showsSortMenu = false;
    /// Folder listings take no filter, and the index lists of a library have none of their own.
    bool offersFilter = false;
    bool showsFolderList = false;

    friend bool operator==(const GridFlags &, const GridFlags &) = default;
};

/// The view matters only for a library source.
GridFlags gridFlags(GridSource::Kind source, LibraryView view, FoldersLayout layout);

/// What the index lists of a library are known to hold.
struct IndexLists {
    GridStates::ListLoad collectionsLoad = GridStates::ListLoad::unloaded;
    bool hasCollections = false;
    bool collectionsFailed = false;
    GridStates::ListLoad genresLoad = GridStates::ListLoad::unloaded;
    bool hasGenres = false;
    bool genresFailed = false;
};

/// A list's view is offered until the list is known to be empty; folders always are.
QList<LibraryView> availableViews(const IndexLists &lists);

/// The chosen view while it is offered, else browse.
LibraryView resolvedView(LibraryView chosen, const QList<LibraryView> &available);

/// A library's collections and categories views show their own list's state; everything else the item list's.
GridStates::State visibleState(bool librarySource, LibraryView view, GridStates::State state, const IndexLists &lists);

/// A failed index list counts only where a library shows its lists (not in the folders view).
bool hasLoadFailure(bool reloadFailed, bool librarySource, LibraryView view, const IndexLists &lists);

} // namespace zavelo
