/*
 * Works out gaps that follow the text size and the sign-in sizes for each platform.
 */
#include "ui/layout/LayoutMetrics.h"

#include <algorithm>

namespace zavelo::ui
{

double scaledGap(const ZaveloTheme &theme, double base, double factor)
{
    if (theme.platform != ZaveloPlatform::Desktop)
        return base;
    // A base of 8 at factor 2 with a cap of 12 gives 12. The cap also cuts a base that is already
    // larger, even at factor 1.
    return std::min(base * std::max(factor, 0.0), theme.scaledGapMax);
}

ScaledGaps ScaledGaps::atTextSize(TextSize textSize)
{
    return {textStyleFactor(ZaveloTextStyle::title2, textSize),
            textStyleFactor(ZaveloTextStyle::subheadline, textSize)};
}

double ScaledGaps::titleMetadataGapValue(const ZaveloTheme &theme) const
{
    return scaledGap(theme, theme.titleMetadataGap, titleMetadataScale);
}

double ScaledGaps::headingGapValue(const ZaveloTheme &theme) const
{
    return scaledGap(theme, theme.heading, headingScale);
}

SignInMetrics::SignInMetrics(const ZaveloTheme &theme)
{
    // Fields that a branch does not set stay 0, such as `topShare` off desktop.
    if (theme.platform == ZaveloPlatform::Desktop) {
        columnWidth = 480;
        topShare = 1.0 / 3.0;
        markSize = 56;
    } else {
        columnWidth = 1100;
        columnTop = 200;
        qrSize = 400;
        helpColumnWidth = 960;
        stepNumeralWidth = 40;
    }
}

} // namespace zavelo::ui
