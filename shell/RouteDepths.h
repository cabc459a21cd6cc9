#pragma once

#include "shell/Destination.h"

#include <QHash>
#include <optional>

namespace zavelo
{

/// The route depths after one step back in `selected`: none when it has no route to go back from. A depth that
/// reaches 0 stays in the table.
std::optional<QHash<Destination, qint64>> routeDepthsAfterBack(const QHash<Destination, qint64> &depths,
                                                               const Destination &selected);

} // namespace zavelo
