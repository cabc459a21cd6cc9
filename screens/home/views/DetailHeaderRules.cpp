/*
 * Answers the masthead's layout questions as pure functions of the theme, the layout and the sizes
 * passed in. No state is kept, so QML has to call again when one of those changes.
 */
#include "screens/home/views/DetailHeaderRules.h"

#include "ui/layout/LayoutMetrics.h"

#include <algorithm>

namespace zavelo
{

double DetailHeaderRules::bleed(const ui::ZaveloTheme &theme, double inset)
{
    // NaN fails both comparisons and so draws no bleed.
    return inset >= 0 && inset <= theme.detailBleedMax ? inset : 0;
}

double DetailHeaderRules::pictureHeight(const ui::ZaveloTheme &theme,
                                        const ui::ZaveloLayout &layout,
                                        bool reservesOverview,
                                        double width,
                                        double barHeight)
{
    return layout.detailPictureHeight(theme, reservesOverview, width, barHeight).height;
}

double DetailHeaderRules::readableWidth(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout, double width)
{
    // Both conditions must hold. If the theme's limit were 700, a width of 900 would become 700
    // and one of 500 would stay; on other platforms or narrower classes the width passes through
    // unchanged.
    const bool limited =
        theme.platform == ui::ZaveloPlatform::Desktop && layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
    return limited ? std::min(width, double(theme.wideReadableWidth)) : width;
}

bool DetailHeaderRules::reservesOverview(const ui::FoldPane &pane)
{
    return pane.arrangement == ui::ZaveloFold::Arrangement::sideBySide;
}

double DetailHeaderRules::titleGap(const ui::ZaveloTheme &theme, ui::TextSize textSize)
{
    return ui::ScaledGaps::atTextSize(textSize).titleMetadataGapValue(theme);
}

} // namespace zavelo
