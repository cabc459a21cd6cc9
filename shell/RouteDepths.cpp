/*
 * Steps one destination back on a copy of the table: depth 2 becomes 1, while a missing or zero
 * depth gives nullopt.
 */
#include "shell/RouteDepths.h"

namespace zavelo
{

std::optional<QHash<Destination, qint64>> routeDepthsAfterBack(const QHash<Destination, qint64> &depths,
                                                               const Destination &selected)
{
    const auto it = depths.constFind(selected);
    if (it == depths.constEnd() || *it <= 0)
        return std::nullopt;
    auto result = depths;
    result[selected] = *it - 1;
    return result;
}

} // namespace zavelo
