/*
 * Compares distances with fixed thresholds: reaching one exactly counts, and a row without width
 * never qualifies.
 */
#include "ui/behaviours/GestureRules.h"

namespace zavelo::ui
{

bool GestureRules::asksForRefresh(double overshoot)
{
    return -overshoot >= refreshPullDistance;
}

bool GestureRules::isFullSwipe(double distance, double rowWidth)
{
    return rowWidth > 0 && distance >= rowWidth * fullSwipeShare;
}

} // namespace zavelo::ui
