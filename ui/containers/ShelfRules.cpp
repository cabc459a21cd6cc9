#include "ui/containers/ShelfRules.h"

#include "ui/layout/LayoutMetrics.h"

namespace zavelo::ui
{

double ShelfRules::headingGap(const ZaveloTheme &theme, TextSize textSize)
{
    return ScaledGaps::atTextSize(textSize).headingGapValue(theme);
}

QtSpring ShelfRules::revealSpring(const ZaveloTheme &theme)
{
    const ThemeAnimation spring = theme.seasonPushAnimation(false);
    return qtSpring(spring.response, spring.dampingFraction);
}

} // namespace zavelo::ui
