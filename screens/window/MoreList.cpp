/*
 * Works out from a destination's position in the list whether it belongs in the compact bar's
 * overflow.
 */
#include "screens/window/MoreList.h"

namespace zavelo
{

bool isInMoreList(bool compact, const QList<Destination> &destinations, const Destination &destination)
{
    constexpr qsizetype barPlaces = 4;
    constexpr qsizetype fewestForMore = 6;
    if (!compact || destinations.size() < fewestForMore)
        return false;
    // Positions count from 0, so index 4 is the fifth place. A destination not in the list gives
    // -1 and is reported as not in overflow.
    return destinations.indexOf(destination) >= barPlaces;
}

} // namespace zavelo
