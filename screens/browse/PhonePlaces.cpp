/*
 * Turns the saved sidebar order into rows with a title, a symbol and a first page. phonePlaces
 * puts Home first, has libraryPlace resolve each library or Live TV entry, and adds Downloads last
 * when asked to. The result depends on the arguments alone, so it can be rebuilt and compared at
 * any time.
 */
#include "screens/browse/PhonePlaces.h"

#include "screens/browse/PhoneTexts.h"
#include "ui/symbols/ZaveloSymbol.h"

namespace zavelo
{

namespace
{

ui::LibraryIconKind iconKind(const LibraryKind &kind)
{
    using Icon = ui::LibraryIconKind;
    // There is no default case, so a compiler can warn when a kind is added. The return after the
    // switch covers a value outside the listed ones.
    switch (kind.kind()) {
    case LibraryKind::Kind::movies:
        return Icon::movies;
    case LibraryKind::Kind::shows:
        return Icon::shows;
    case LibraryKind::Kind::homeVideos:
        return Icon::homeVideos;
    case LibraryKind::Kind::musicVideos:
        return Icon::musicVideos;
    case LibraryKind::Kind::liveTV:
        return Icon::liveTV;
    case LibraryKind::Kind::other:
        return Icon::other;
    }
    return Icon::other;
}

QString symbolName(ui::ZaveloSymbol symbol)
{
    return ui::symbolImageName(symbol);
}

PhonePlace libraryPlace(const Destination &destination, const QList<Library> &libraries, bool hasLiveModel)
{
    // Live TV takes its title from the fixed texts and is not looked up in `libraries`, so it
    // keeps its label even when they do not list it.
    if (destination.kind == Destination::Kind::liveTV)
        return {destination,
                PhoneTexts::liveTV(),
                symbolName(ui::ZaveloSymbol::LiveTV),
                hasLiveModel ? PhonePage::LiveTV : PhonePage::None};
    for (const auto &library : libraries) {
        if (library.id == destination.library)
            return {destination,
                    library.name,
                    symbolName(ui::librarySymbol(iconKind(library.kind))),
                    PhonePage::Library};
    }
    return {destination, {}, {}, PhonePage::None};
}

} // namespace

// For example, the destinations library A, home and Live TV, with A listed, no live model and
// downloads present, give four places: Home, A, Live TV with page None, and Downloads. The home
// entry in the list is skipped and does not double the first row.
QList<PhonePlace> phonePlaces(const QList<Destination> &libraryDestinations,
                              const QList<Library> &libraries,
                              bool hasLiveModel,
                              bool hasDownloads)
{
    QList<PhonePlace> places{
        {Destination::home(), PhoneTexts::home(), symbolName(ui::ZaveloSymbol::Home), PhonePage::Home}};
    for (const auto &destination : libraryDestinations) {
        // Only libraries and Live TV are listed there; a stray home or downloads entry has no place of its own.
        if (destination.kind == Destination::Kind::library || destination.kind == Destination::Kind::liveTV)
            places.append(libraryPlace(destination, libraries, hasLiveModel));
    }
    if (hasDownloads)
        places.append({Destination::downloads(),
                       PhoneTexts::downloads(),
                       symbolName(ui::ZaveloSymbol::Download),
                       PhonePage::Downloads});
    return places;
}

} // namespace zavelo
