/*
 * Picks a channel tile's fallback text, background and font from measured heights and theme values
 * supplied by the caller.
 */
#include "ui/views/rules/LogoTileRules.h"

namespace zavelo::ui
{

namespace
{

// Keeps a rounding difference in a measured height from rejecting text that fits exactly.
constexpr double heightTolerance = 0.01;

} // namespace

LogoTileForm LogoTileRules::form(double wholeNameHeight, bool hasNumber, double numberHeight, double availableHeight)
{
    if (wholeNameHeight <= availableHeight + heightTolerance)
        return LogoTileForm::WholeName;
    if (hasNumber && numberHeight <= availableHeight + heightTolerance)
        return LogoTileForm::Number;
    return LogoTileForm::TwoLines;
}

ColorRole LogoTileRules::background(bool isPlaceholder, bool onSurface)
{
    // A placeholder wins over onSurface, which is then ignored.
    if (isPlaceholder)
        return ColorRole::Placeholder;
    return onSurface ? ColorRole::TileOnSurface : ColorRole::Surface;
}

FontRole LogoTileRules::font(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Television ? FontRole::Headline : FontRole::Caption;
}

} // namespace zavelo::ui
