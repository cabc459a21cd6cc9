#include "screens/settings/AppIconOption.h"

namespace zavelo
{

const QList<AppIconOption> &AppIconOption::all()
{
    static const QList<AppIconOption> table{
        {std::nullopt,
         QStringLiteral("Play"),
         QStringLiteral("IconPreview-Play"),
         QStringLiteral("AppIcon-Light"),
         QStringLiteral("AppIcon-Dark")},
        {QStringLiteral("AppIcon-Sleepy"),
         QStringLiteral("Sleepy"),
         QStringLiteral("IconPreview-Sleepy"),
         QStringLiteral("AppIcon-Sleepy-Light"),
         QStringLiteral("AppIcon-Sleepy-Dark")},
        {QStringLiteral("AppIcon-NoddingOff"),
         QStringLiteral("Nodding off"),
         QStringLiteral("IconPreview-NoddingOff"),
         QStringLiteral("AppIcon-NoddingOff-Light"),
         QStringLiteral("AppIcon-NoddingOff-Dark")},
        {QStringLiteral("AppIcon-EyesClosed"),
         QStringLiteral("Eyes closed"),
         QStringLiteral("IconPreview-EyesClosed"),
         QStringLiteral("AppIcon-EyesClosed-Light"),
         QStringLiteral("AppIcon-EyesClosed-Dark")},
    };
    return table;
}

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
