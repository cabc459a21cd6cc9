#include "screens/settings/AppIconAppearance.h"

namespace zavelo
{

const QList<AppIconAppearance> &appIconAppearances()
{
    static const QList<AppIconAppearance> all{AppIconAppearance::automatic,
                                              AppIconAppearance::light,
                                              AppIconAppearance::dark};
    return all;
}

QString appIconAppearanceValue(AppIconAppearance appearance)
{
    switch (appearance) {
    case AppIconAppearance::automatic:
        return QStringLiteral("automatic");
    case AppIconAppearance::light:
        return QStringLiteral("light");
    case AppIconAppearance::dark:
        return QStringLiteral("dark");
    }
    return QStringLiteral("automatic");
}

std::optional<AppIconAppearance> appIconAppearanceFromValue(const QString &value)
{
    for (const auto appearance : appIconAppearances()) {
        if (appIconAppearanceValue(appearance) == value)
            return appearance;
    }
    return std::nullopt;
}

QString appIconAppearanceLabel(AppIconAppearance appearance)
{
    switch (appearance) {
    case AppIconAppearance::automatic:
        return QStringLiteral("Automatic");
    case AppIconAppearance::light:
        return QStringLiteral("Light");
    case AppIconAppearance::dark:
        return QStringLiteral("Dark");
    }
    return QStringLiteral("Automatic");
}

} // namespace zavelo
