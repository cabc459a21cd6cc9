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

double SignInLayoutRules::topInset(const ui::ZaveloTheme &theme,
                                   bool welcome,
                                   double regionWidth,
                                   double regionHeight,
                                   bool accessible)
{
    if (welcome)
        return accessible ? 0 : std::max(0.0, regionHeight / 2 - theme.splashMarkSize / 2);
    return regionWidth >= theme.wideLayoutMinWidth ? regionHeight * ui::SignInMetrics(theme).topShare : 0;
}

double SignInLayoutRules::verticalPadding(const ui::ZaveloTheme &theme, bool welcome, const ui::ZaveloLayout &layout)
{
    if (welcome || theme.platform != ZaveloPlatform::Phone || layout.isStackedFold())
        return 0;
    return theme.screenHorizontal;
}

bool SignInLayoutRules::showsStepMark(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout)
{
    return theme.platform == ZaveloPlatform::Phone && layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
}

double SignInLayoutRules::centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight)
{
    const double furthest = std::max(0.0, contentHeight - viewHeight);
    return std::clamp(itemY + itemHeight / 2 - viewHeight / 2, 0.0, furthest);
}

} // namespace zavelo
