#include "screens/settings/AppIconControlLook.h"

#include "screens/settings/AppIconTexts.h"

namespace zavelo
{

AppIconControlLook AppIconControlLook::of(const std::optional<AppIconChoice> &selection,
                                          const std::optional<AppIconOption> &target,
                                          const std::optional<IconName> &changing,
                                          const std::optional<IconName> &failed,
                                          const QList<AppIconOption> &options)
{
    AppIconControlLook look;
    // While a change runs the picker already shows the version being set.
    const auto pending = changing ? AppIconChoice::resolve(*changing, options) : std::nullopt;
    if (pending) {
        look.appearance = pending->appearance;
        look.isEnabled = false;
    } else {
        look.appearance = selection ? std::optional(selection->appearance) : std::nullopt;
        look.isEnabled = !changing;
    }
    if (failed) {
        const auto refused = AppIconChoice::resolve(*failed, options);
        if (refused && target && refused->option == *target)
            look.failure = appIconControlFailureText();
    }
    return look;
}

} // namespace zavelo
