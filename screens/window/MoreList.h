#pragma once

#include "shell/Destination.h"

#include <QList>

namespace zavelo
{

/// Whether a compact tab bar lists the destination under its overflow entry instead of in the bar: only in a
/// compact width, with six or more places, for the fifth place or later. The desktop window is always regular.
bool isInMoreList(bool compact, const QList<Destination> &destinations, const Destination &destination);

} // namespace zavelo
