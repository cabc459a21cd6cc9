/*
 * Works out the smallest scroll that brings a span into view.
 */
#include "ui/containers/ScrollRules.h"

#include <algorithm>

namespace zavelo::ui
{

double
ScrollRules::leastScroll(double position, double viewport, double start, double length, double minimum, double maximum)
{
    double target = position;
    if (start < position || length > viewport)
        target = start;
    else if (start + length > position + viewport)
        target = start + length - viewport;
    // Raising the upper bound to at least the minimum keeps std::clamp defined when the content is
    // shorter than the viewport.
    return std::clamp(target, minimum, std::max(minimum, maximum));
}

} // namespace zavelo::ui
