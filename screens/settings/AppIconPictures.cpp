#include "screens/settings/AppIconPictures.h"

#include "screens/settings/AppIconChoice.h"

namespace zavelo
{

QString appIconPicture(const AppIconOption &option, ColorScheme scheme)
{
    return QStringLiteral(":/ZaveloUi/appicons/") + option.previewAssetName
        + (scheme == ColorScheme::light ? QStringLiteral("-Light.svg") : QStringLiteral("-Dark.svg"));
}

std::optional<QString>
appIconPictureOf(const IconName &name, ColorScheme automaticScheme, const QList<AppIconOption> &options)
{
    const auto choice = AppIconChoice::resolve(name, options);
    if (!choice)
        return std::nullopt;
    switch (choice->appearance) {
    case AppIconAppearance::automatic:
        return appIconPicture(choice->option, automaticScheme);
    case AppIconAppearance::light:
        return appIconPicture(choice->option, ColorScheme::light);
    case AppIconAppearance::dark:
        return appIconPicture(choice->option, ColorScheme::dark);
    }
    return std::nullopt;
}

} // namespace zavelo
