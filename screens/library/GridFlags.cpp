/*
 * Decides, without keeping any state, what a grid offers and displays for its source, view and
 * index lists. availableViews() produces the list that resolvedView() checks a choice against, and
 * the other functions take a view as given. Load states and failure flags are read separately, so
 * a list that is merely not loaded yet is told apart from one known to be empty.
 */
#include "screens/library/GridFlags.h"

namespace zavelo
{

GridFlags gridFlags(GridSource::Kind source, LibraryView view, FoldersLayout layout)
{
    // The layout has an effect only in the cases that list folders; elsewhere showsFolderList is
    // false whatever it is.
    const bool folderList = layout == FoldersLayout::list;
    switch (source) {
    case GridSource::Kind::library:
        switch (view) {
        case LibraryView::browse:
            // The values follow the field order of GridFlags: listsFolders, showsSortMenu,
            // offersFilter, showsFolderList. Reordering the fields would silently change every
            // return here.
            return {false, true, true, false};
        case LibraryView::collections:
        case LibraryView::categories:
            return {false, false, false, false};
        case LibraryView::folders:
            return {true, true, false, folderList};
        }
        break;
    case GridSource::Kind::collection:
    case GridSource::Kind::genre:
        return {false, true, true, false};
    case GridSource::Kind::folder:
        return {true, true, false, folderList};
    }
    return {};
}

QList<LibraryView> availableViews(const IndexLists &lists)
{
    using enum GridStates::ListLoad;
    QList<LibraryView> views{LibraryView::browse};
    // With collections loaded but empty and genres still unloaded, the result is browse,
    // categories, folders.
    if (lists.collectionsLoad != loaded || lists.hasCollections)
        views.append(LibraryView::collections);
    if (lists.genresLoad != loaded || lists.hasGenres)
        views.append(LibraryView::categories);
    views.append(LibraryView::folders);
    return views;
}

LibraryView resolvedView(LibraryView chosen, const QList<LibraryView> &available)
{
    return available.contains(chosen) ? chosen : LibraryView::browse;
}

GridStates::State visibleState(bool librarySource, LibraryView view, GridStates::State state, const IndexLists &lists)
{
    using enum GridStates::State;
    // The order of the tests matters: content already held wins over a later failure, "empty"
    // needs a finished load, and a failure shows as unreachable only when the list was never
    // loaded.
    const auto ofList = [](bool filled, GridStates::ListLoad load, bool failed) {
        if (filled)
            return grid;
        if (load == GridStates::ListLoad::loaded)
            return empty;
        return failed ? unreachable : loading;
    };
    if (librarySource && view == LibraryView::collections)
        return ofList(lists.hasCollections, lists.collectionsLoad, lists.collectionsFailed);
    if (librarySource && view == LibraryView::categories)
        return ofList(lists.hasGenres, lists.genresLoad, lists.genresFailed);
    return state;
}

bool hasLoadFailure(bool reloadFailed, bool librarySource, LibraryView view, const IndexLists &lists)
{
    // Either list's failure counts in the browse, collections and categories views, not just in
    // the view of the list that failed.
    return reloadFailed
        || (librarySource && view != LibraryView::folders && (lists.collectionsFailed || lists.genresFailed));
}

} // namespace zavelo
