#include "ui/views/rules/LogoTileRules.h"

namespace zavelo::ui
{

namespace
{

constexpr double heightTolerance = 0.01;

} // namespace

LogoTileForm logoTileForm(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight)
{
    if (wholeNameHeight <= availableHeight + heightTolerance)
        return LogoTileForm::WholeName;
    if (hasNumber && numberHeight <= availableHeight + heightTolerance)
        return LogoTileForm::Number;
    return LogoTileForm::TwoLines;
}

ColorRole logoTileBackground(bool isPlaceholder, bool onSurface)
{
    if (isPlaceholder)
        return ColorRole::Placeholder;
    return onSurface ? ColorRole::TileOnSurface : ColorRole::Surface;
}

FontRole logoTileFont(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::TV ? FontRole::Headline : FontRole::Caption;
}

LogoTileForm
LogoTileRules::form(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight) const
{
    return logoTileForm(wholeNameHeight, hasNumber, numberHeight, availableHeight);
}

ColorRole LogoTileRules::background(bool isPlaceholder, bool onSurface) const
{
    return logoTileBackground(isPlaceholder, onSurface);
}

FontRole LogoTileRules::font(const ZaveloTheme &theme) const
{
    return logoTileFont(theme);
}

} // namespace zavelo::ui
