#include "screens/browse/BrowseModel.h"

#include <algorithm>

namespace zavelo
{

namespace
{

Task<> noSuchLibrary()
{
    co_return;
}

std::optional<Library> sidebarLibrary(const QList<Library> &libraries, const QString &libraryID)
{
    const auto found = std::find_if(libraries.begin(), libraries.end(), [&libraryID](const Library &library) {
        return library.id == libraryID;
    });
    return found == libraries.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// The libraries page's switches name a library by its identifier.

Task<> BrowseModel::setLibraryShown(bool shown, const QString &libraryID)
{
    auto library = sidebarLibrary(sidebarOrderedLibraries(), libraryID);
    return library ? setLibraryVisible(shown, *std::move(library)) : noSuchLibrary();
}

Task<> BrowseModel::setLibraryOnHome(bool onHome, const QString &libraryID)
{
    // The sidebar list, as for the other switch: it holds every library the page lists, while Home's list leaves
    // out the hidden ones; Home's own rule then decides.
    auto library = sidebarLibrary(sidebarOrderedLibraries(), libraryID);
    return library ? setShownOnHome(onHome, *std::move(library)) : noSuchLibrary();
}

} // namespace zavelo
