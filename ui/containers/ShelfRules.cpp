/*
 * Answers a shelf's heading gap, reveal spring and paging condition from the theme and layout
 * passed in, keeping no state.
 */
#include "ui/containers/ShelfRules.h"

#include "ui/layout/LayoutMetrics.h"
#include "ui/region/RegionLayout.h"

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

bool ShelfRules::regionForm(const ZaveloLayout &layout, double leadingInset, double trailingInset, double cardsHang)
{
    // The insets and hang are compared exactly with zero, so even a fraction of a pixel turns the
    // region form off.
    return isSideBySide(layout) && leadingInset == 0 && trailingInset == 0 && cardsHang == 0;
}

} // namespace zavelo::ui
