#include "screens/settings/AppIconHighlight.h"

namespace zavelo
{

AppIconHighlight AppIconHighlight::of(bool selected, AppIconAppearance appearance)
{
    if (!selected)
        return {};
    switch (appearance) {
    case AppIconAppearance::automatic:
        return {true, std::nullopt};
    case AppIconAppearance::light:
        return {false, ColorScheme::light};
    case AppIconAppearance::dark:
        return {false, ColorScheme::dark};
    }
    return {};
}

} // namespace zavelo
