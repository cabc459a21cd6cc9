#include "screens/signin/SignInLayoutRules.h"

#include "ui/layout/LayoutMetrics.h"

#include <algorithm>

namespace zavelo
{

namespace SignInLayoutRules
{

double topInset(const ui::ZaveloTheme &theme, bool welcome, double regionWidth, double regionHeight, bool accessible)
{
    if (welcome)
        return accessible ? 0 : std::max(0.0, regionHeight / 2 - theme.splashMarkSize / 2);
    return regionWidth >= theme.wideLayoutMinWidth ? regionHeight * ui::SignInMetrics(theme).topShare : 0;
}

double verticalPadding(const ui::ZaveloTheme &theme, bool welcome, const ui::ZaveloLayout &layout)
{
    if (welcome || theme.platform != ZaveloPlatform::Phone || layout.isStackedFold())
        return 0;
    return theme.screenHorizontal;
}

bool showsStepMark(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout)
{
    return theme.platform == ZaveloPlatform::Phone && layout.widthClass == ui::ZaveloLayout::WidthClass::wide;
}

double centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight)
{
    const double furthest = std::max(0.0, contentHeight - viewHeight);
    return std::clamp(itemY + itemHeight / 2 - viewHeight / 2, 0.0, furthest);
}

} // namespace SignInLayoutRules

double SignInLayout::columnWidth(const ui::ZaveloTheme &theme) const
{
    return ui::SignInMetrics(theme).columnWidth;
}

double SignInLayout::markSize(const ui::ZaveloTheme &theme) const
{
    return ui::SignInMetrics(theme).markSize;
}

double SignInLayout::topInset(const ui::ZaveloTheme &theme,
                              bool welcome,
                              double regionWidth,
                              double regionHeight,
                              bool accessible) const
{
    return SignInLayoutRules::topInset(theme, welcome, regionWidth, regionHeight, accessible);
}

double SignInLayout::verticalPadding(const ui::ZaveloTheme &theme, bool welcome, const ui::ZaveloLayout &layout) const
{
    return SignInLayoutRules::verticalPadding(theme, welcome, layout);
}

bool SignInLayout::showsStepMark(const ui::ZaveloTheme &theme, const ui::ZaveloLayout &layout) const
{
    return SignInLayoutRules::showsStepMark(theme, layout);
}

double SignInLayout::centredScroll(double itemY, double itemHeight, double viewHeight, double contentHeight) const
{
    return SignInLayoutRules::centredScroll(itemY, itemHeight, viewHeight, contentHeight);
}

} // namespace zavelo
