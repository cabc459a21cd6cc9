#include "ui/components/BackdropRules.h"

namespace zavelo::ui
{

namespace
{

constexpr double phoneHeroHeight = 280;
constexpr double tvHeroHeight = 480;

} // namespace

double BackdropRules::heroHeight(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Desktop ? phoneHeroHeight : tvHeroHeight;
}

double BackdropRules::heroRadius(const ZaveloTheme &theme)
{
    return theme.platform == ZaveloPlatform::Desktop ? theme.panelRadius : 0;
}

} // namespace zavelo::ui
