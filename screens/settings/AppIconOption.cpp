#include "screens/settings/AppIconOption.h"

namespace zavelo
{

IconName AppIconOption::iconName(AppIconAppearance appearance) const
{
    switch (appearance) {
    case AppIconAppearance::automatic:
        return id;
    case AppIconAppearance::light:
        return lightID;
    case AppIconAppearance::dark:
        return darkID;
    }
    return id;
}

bool AppIconOption::contains(const IconName &name) const
{
    if (!name)
        return !id;
    return name == id || *name == lightID || *name == darkID;
}

} // namespace zavelo
