/*
 * Decides from measured widths whether a caption scrolls, how far, and where its edge fades end.
 */
#include "ui/components/MarqueeRules.h"

#include "ui/layout/ZaveloLayout.h"

#include <algorithm>

namespace zavelo::ui
{

MarqueeRun MarqueeRules::run(const ZaveloTheme &theme,
                             double textWidth,
                             double boxWidth,
                             bool focused,
                             bool reduceMotion,
                             bool screenReader)
{
    const double overflow = textWidth - boxWidth;
    const bool overflows = overflow > 0 && overflow > theme.marqueeOverflowTolerance;
    // Overflow within the tolerance is reported as 0, so tiny width changes there leave the run
    // equal.
    return {marqueeScrolls(focused, overflows, reduceMotion, screenReader), overflows ? overflow : 0};
}

double MarqueeRules::fadeStop(const ZaveloTheme &theme, double boxWidth)
{
    if (boxWidth <= 0)
        return 0;
    // A fade of 20 in a box of 30 would be 0.67 and is cut to 0.5.
    return std::min(theme.marqueeFadeWidth / boxWidth, 0.5);
}

} // namespace zavelo::ui
