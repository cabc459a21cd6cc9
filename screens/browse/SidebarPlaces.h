#pragma once

#include "core/Library.h"
#include "screens/browse/PlacePage.h"
#include "shell/Destination.h"
#include "ui/symbols/ZaveloSymbol.h"

#include <QList>
#include <QString>

namespace zavelo
{

/// One place of the signed-in window's sidebar: its row and the page its stack starts with.
struct SidebarPlace {
    Destination destination;
    /// Empty for a library that the home model does not list: its row has no label.
    QString title;
    /// A symbol image name; empty when the row has no label.
    QString symbol;
    PlacePage page = PlacePage::None;

    friend bool operator==(const SidebarPlace &, const SidebarPlace &) = default;
};

/// The kind of a library, for its symbol.
ui::LibraryIconKind libraryIconKind(const LibraryKind &kind);

/// Home, then one place per library destination in the saved sidebar order, then Downloads while downloads
/// exist. A library missing from `libraries` keeps its place without a label or a page; Live TV without a live
/// TV model keeps its label but has no page.
QList<SidebarPlace> sidebarPlaces(const QList<Destination> &libraryDestinations,
                                  const QList<Library> &libraries,
                                  bool hasLiveModel,
                                  bool hasDownloads);

} // namespace zavelo
