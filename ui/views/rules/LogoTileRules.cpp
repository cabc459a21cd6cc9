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
        return LogoTileForm::wholeName;
    if (hasNumber && numberHeight <= availableHeight + heightTolerance)
        return LogoTileForm::number;
    return LogoTileForm::twoLines;
}

ColorRole logoTileBackground(bool isPlaceholder, bool onSurface)
{
    if (isPlaceholder)
        return ColorRole::placeholder;
    return onSurface ? ColorRole::tileOnSurface : ColorRole::surface;
}

FontRole logoTileFont(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::tv ? FontRole::headline : FontRole::caption;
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
