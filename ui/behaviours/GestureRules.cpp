#include "ui/behaviours/GestureRules.h"

namespace zavelo::ui
{

bool asksForRefresh(double overshoot)
{
    return -overshoot >= refreshPullDistance;
}

bool isFullSwipe(double distance, double rowWidth)
{
    return rowWidth > 0 && distance >= rowWidth * fullSwipeShare;
}

bool GestureRules::asksForRefresh(double overshoot) const
{
    return ui::asksForRefresh(overshoot);
}

bool GestureRules::isFullSwipe(double distance, double rowWidth) const
{
    return ui::isFullSwipe(distance, rowWidth);
}

} // namespace zavelo::ui
