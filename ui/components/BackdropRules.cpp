/*
 * Chooses the hero's height and corner radius from the theme's platform alone; any platform but
 * Desktop gets the taller, square-cornered frame.
 */
#include "ui/components/BackdropRules.h"

namespace zavelo::ui
{

namespace
{

constexpr double desktopHeroHeight = 280;
constexpr double tvHeroHeight = 480;

} // namespace

double BackdropRules::heroHeight(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Desktop ? desktopHeroHeight : tvHeroHeight;
}

double BackdropRules::heroRadius(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Desktop ? theme.panelRadius : 0;
}

} // namespace zavelo::ui
