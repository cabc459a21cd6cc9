/*
 * Caps the settings content at the theme's account panel width on television; a narrower
 * television area keeps its own width.
 */
#include "screens/settings/views/SettingsPageWidth.h"

#include <algorithm>

namespace zavelo
{

double SettingsPageWidth::contentWidth(const ui::ZaveloTheme &theme, double available)
{
    if (theme.platform != ui::ZaveloPlatform::Television)
        return available;
    return std::min(available, theme.accountPanelWidth);
}

} // namespace zavelo
