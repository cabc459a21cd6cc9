#include "screens/settings/AppIconChoice.h"

namespace zavelo
{

std::optional<AppIconChoice> AppIconChoice::resolve(const IconName &name, const QList<AppIconOption> &options)
{
    for (const auto &option : options) {
        if (option.id == name)
            return AppIconChoice{option, AppIconAppearance::automatic};
        // The light and dark versions always have names, so an absent name only ever matches an absent id.
        if (!name)
            continue;
        if (*name == option.lightID)
            return AppIconChoice{option, AppIconAppearance::light};
        if (*name == option.darkID)
            return AppIconChoice{option, AppIconAppearance::dark};
    }
    return std::nullopt;
}

} // namespace zavelo
