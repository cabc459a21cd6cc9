#pragma once

#include "core/LibraryPreference.h"

#include <QString>

namespace zavelo
{

QString sortTitle(LibrarySort sort);
QString filterTitle(LibraryFilter filter);
QString goToShowTitle();
QString downloadTitle();
/// What the menu offers: the opposite of the item's watched state.
QString markWatchedTitle(bool watched);

} // namespace zavelo
