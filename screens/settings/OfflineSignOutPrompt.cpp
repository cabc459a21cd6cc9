#include "screens/settings/OfflineSignOutPrompt.h"

namespace zavelo
{

std::optional<QString> OfflineSignOutPrompt::message(ZaveloPlatform platform) const
{
    const QString staysText = QStringLiteral("Downloads stay on this device.");
    if (!hasUnsentPositions) {
        if (platform == ZaveloPlatform::Television)
            return std::nullopt;
        return staysText;
    }
    const QString lostText =
        QStringLiteral("Zavelo can't reach your server, so watch progress it hasn't sent yet will be lost.");
    if (platform == ZaveloPlatform::Desktop)
        return lostText + QLatin1Char(' ') + staysText;
    return lostText;
}

} // namespace zavelo
