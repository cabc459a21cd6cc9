#pragma once

#include "core/Library.h"
#include "shell/Destination.h"
#include "ui/components/NavigationSidebarRules.h"

#include <QList>
#include <QString>

// The television root's sidebar: its entries and the destination each entry id stands for.

namespace zavelo::TvSidebar
{

inline const QString homeId = QStringLiteral("home");
inline const QString liveTVId = QStringLiteral("livetv");

/// Home, then one entry per library destination in sidebar order. A library that `libraries` no longer lists has
/// no entry; home and downloads among the destinations give none either.
QList<ui::LibraryDestination>
entries(const QList<Destination> &libraryDestinations, const QList<Library> &libraries, const Destination &current);

/// The entry that stands for `destination`: downloads has none of its own and falls back to home.
QString entryOf(const Destination &destination);

/// The destination an activated entry selects; not for the account entry.
Destination destinationOf(const QString &entry);

} // namespace zavelo::TvSidebar
