/*
 * Works out sizes, insets and scroll positions for the sign-in column and its help from a theme, a
 * layout and measured sizes. No function here keeps state between calls; showsStepMark() builds on
 * columnRegion(), so both judge the same region.
 */
#include "screens/signin/SignInLayoutRules.h"

#include "ui/layout/LayoutMetrics.h"

#include <algorithm>

namespace zavelo
{

double SignInLayoutRules::columnWidth(const ui::ZaveloTheme &theme)
{
    return ui::SignInMetrics(theme).columnWidth;
}

double SignInLayoutRules::markSize(const ui::ZaveloTheme &theme)
{
    return ui::SignInMetrics(theme).markSize;
}

double SignInLayoutRules::stepNumeralWidth(const ui::ZaveloTheme &theme)
{
    return ui::SignInMetrics(theme).stepNumeralWidth;
}

double SignInLayoutRules::topInset(const ui::ZaveloTheme &theme,
                                   bool welcome,
                                   double regionWidth,
                                   double regionHeight,
                                   bool accessible)
{
    // In a region 800 high with a splash mark of 100 the inset is 350; a region shorter than the
    // mark gives 0 instead of a negative inset.
    if (welcome)
        return accessible ? 0 : std::max(0.0, regionHeight / 2 - theme.splashMarkSize / 2);
    return regionWidth >= theme.wideLayoutMinWidth ? regionHeight * ui::SignInMetrics(theme).topShare : 0;
}

double
SignInLayoutRules::televisionTop(const ui::ZaveloTheme &theme, bool welcome, double screenHeight, double columnHeight)
{
    if (welcome)
        return std::max(0.0, (screenHeight - columnHeight) / 2);
    return ui::SignInMetrics(theme).columnTop;
}

double SignInLayoutRules::verticalPadding(const ui::ZaveloTheme &theme, bool welcome, const ui::ZaveloLayout &layout)
{
    if (welcome || theme.platform != ZaveloPlatform::Desktop || layout.isStackedFold())
        return 0;
    return theme.screenHorizontal;
}

QSizeF SignInLayoutRules::columnRegion(const ui::ZaveloLayout &layout)
{
    if (const auto regions = layout.foldRegions())
        return regions->first;
    return QSizeF(layout.width, layout.height);
}

bool SignInLayoutRules::showsStepMark(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout)
{
    return theme.platform == ZaveloPlatform::Desktop && columnRegion(layout).width() >= theme.wideLayoutMinWidth;
}

double SignInLayoutRules::centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight)
{
    // Content shorter than the view gives 0, which keeps the upper bound from falling below the
    // lower one, as std::clamp requires.
    const double furthest = std::max(0.0, contentHeight - viewHeight);
    // An item at 900, 100 high, in a view of 600 asks for 650; content of 1200 allows only 600.
    return std::clamp(itemY + itemHeight / 2 - viewHeight / 2, 0.0, furthest);
}

double
SignInLayoutRules::revealingScroll(double top, double bottom, double current, double viewHeight, double contentHeight)
{
    double target = current;
    // The height test comes first, because a range taller than the view can also end below it and
    // would then lose its top. With current 100 and a view of 400, a range from 450 to 600 ends
    // past 500, so the target is 200.
    if (bottom - top > viewHeight || top < current)
        target = top;
    else if (bottom > current + viewHeight)
        target = bottom - viewHeight;
    return std::clamp(target, 0.0, std::max(0.0, contentHeight - viewHeight));
}

QSizeF SignInLayoutRules::helpSize(const ui::ZaveloTheme &theme,
                                   ui::TextSize textSize,
                                   double windowWidth,
                                   double windowHeight)
{
    // The proportions of a form sheet, which holds the help on a tablet.
    constexpr double formHeightPerWidth = 8.0 / 7.0;
    const double width = theme.readableWidth * ui::textStyleFactor(ui::ZaveloTextStyle::body, textSize);
    const double margin = 2 * theme.screenHorizontal;
    // The height follows the width before the window limits it: with a width of 700 and a margin
    // of 40, a window of 500 by 1000 gives 460 by 800.
    return {std::max(0.0, std::min(width, windowWidth - margin)),
            std::max(0.0, std::min(width * formHeightPerWidth, windowHeight - margin))};
}

} // namespace zavelo
