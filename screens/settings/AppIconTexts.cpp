#include "screens/settings/AppIconTexts.h"

namespace zavelo
{

QString appIconFailureText(AppIconAppearance appearance)
{
    QString what;
    switch (appearance) {
    case AppIconAppearance::automatic:
        what = QStringLiteral("name");
        break;
    case AppIconAppearance::light:
        what = QStringLiteral("light version");
        break;
    case AppIconAppearance::dark:
        what = QStringLiteral("dark version");
        break;
    }
    return QStringLiteral("The icon couldn't be changed. Tap the ") + what + QStringLiteral(" to try again.");
}

QString appIconSelectedText(AppIconAppearance appearance)
{
    switch (appearance) {
    case AppIconAppearance::automatic:
        return QStringLiteral("Selected");
    case AppIconAppearance::light:
        return QStringLiteral("Selected, Light");
    case AppIconAppearance::dark:
        return QStringLiteral("Selected, Dark");
    }
    return QStringLiteral("Selected");
}

QString appIconPreviewLabel(const AppIconOption &option, ColorScheme scheme)
{
    return option.name + QStringLiteral(", ")
        + (scheme == ColorScheme::light ? QStringLiteral("light") : QStringLiteral("dark"))
        + QStringLiteral(" version");
}

QString appIconControlFailureText()
{
    return QStringLiteral("The icon couldn't be changed. Tap to try again.");
}

QString appIconChangingText()
{
    return QStringLiteral("Changing");
}

} // namespace zavelo
