#include "screens/browse/SidebarPlaces.h"

#include "screens/browse/WindowTexts.h"
#include "ui/symbols/ZaveloSymbol.h"

namespace zavelo
{

namespace
{

QString symbolName(ui::ZaveloSymbol symbol)
{
    return ui::symbolImageName(symbol);
}

SidebarPlace libraryPlace(const Destination &destination, const QList<Library> &libraries, bool hasLiveModel)
{
    if (destination.kind == Destination::Kind::liveTV)
        return {destination,
                WindowTexts::liveTV(),
                symbolName(ui::ZaveloSymbol::LiveTV),
                hasLiveModel ? PlacePage::LiveTV : PlacePage::None};
    for (const auto &library : libraries) {
        if (library.id == destination.library)
            return {destination,
                    library.name,
                    symbolName(ui::librarySymbol(libraryIconKind(library.kind))),
                    PlacePage::Library};
    }
    return {destination, {}, {}, PlacePage::None};
}

} // namespace

ui::LibraryIconKind libraryIconKind(const LibraryKind &kind)
{
    using Icon = ui::LibraryIconKind;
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

QList<SidebarPlace> sidebarPlaces(const QList<Destination> &libraryDestinations,
                                  const QList<Library> &libraries,
                                  bool hasLiveModel,
                                  bool hasDownloads)
{
    QList<SidebarPlace> places{
        {Destination::home(), WindowTexts::home(), symbolName(ui::ZaveloSymbol::Home), PlacePage::Home}};
    for (const auto &destination : libraryDestinations) {
        // Only libraries and Live TV are listed there; a stray home or downloads entry has no place of its own.
        if (destination.kind == Destination::Kind::library || destination.kind == Destination::Kind::liveTV)
            places.append(libraryPlace(destination, libraries, hasLiveModel));
    }
    if (hasDownloads)
        places.append({Destination::downloads(),
                       WindowTexts::downloads(),
                       symbolName(ui::ZaveloSymbol::Download),
                       PlacePage::Downloads});
    return places;
}

} // namespace zavelo
