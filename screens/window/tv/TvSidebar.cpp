/*
 * Builds the sidebar's entries from destinations and libraries, and maps between destinations and
 * entry ids in both directions, keeping no state. A library's entry id is the library's own id, so
 * only home and live TV need fixed ids. The mapping is not reversible throughout: downloads
 * becomes the home entry, which leads back to home.
 */
#include "screens/window/tv/TvSidebar.h"

#include "screens/browse/SidebarPlaces.h"
#include "screens/browse/WindowTexts.h"

#include <algorithm>

namespace zavelo::TvSidebar
{

QList<ui::LibraryDestination>
entries(const QList<Destination> &libraryDestinations, const QList<Library> &libraries, const Destination &current)
{
    QList<ui::LibraryDestination> list{
        {homeId, WindowTexts::home(), ui::ZaveloSymbol::Home, current == Destination::home()}};
    for (const auto &destination : libraryDestinations) {
        if (destination.kind == Destination::Kind::liveTV) {
            list.append({liveTVId, WindowTexts::liveTV(), ui::ZaveloSymbol::LiveTV, current == destination});
            continue;
        }
        if (destination.kind != Destination::Kind::library)
            continue;
        // The destination supplies only the id; name and kind come from the list, where the first
        // match counts.
        const auto library = std::find_if(libraries.cbegin(), libraries.cend(), [&](const Library &candidate) {
            return candidate.id == destination.library;
        });
        if (library == libraries.cend())
            continue;
        list.append(
            {library->id, library->name, ui::librarySymbol(libraryIconKind(library->kind)), current == destination});
    }
    return list;
}

QString entryOf(const Destination &destination)
{
    switch (destination.kind) {
    case Destination::Kind::home:
    case Destination::Kind::downloads:
        return homeId;
    case Destination::Kind::liveTV:
        return liveTVId;
    case Destination::Kind::library:
        return destination.library;
    }
    return homeId;
}

Destination destinationOf(const QString &entry)
{
    if (entry == homeId)
        return Destination::home();
    if (entry == liveTVId)
        return Destination::liveTV();
    // Every other id is taken for a library's without a check, even an unknown or empty one.
    return Destination::libraryWith(entry);
}

} // namespace zavelo::TvSidebar
