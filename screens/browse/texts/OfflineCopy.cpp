#include "screens/browse/texts/OfflineCopy.h"

namespace zavelo
{

QString OfflineCopy::unreachableDetail()
{
    return unreachableDetail(QStringLiteral("computer"));
}

QString OfflineCopy::unreachableDetail(const QString &device)
{
    return QStringLiteral("Check that your Jellyfin server is on and this ") + device
        + QStringLiteral(" is on the same network.");
}

QString OfflineCopy::signOut()
{
    return QStringLiteral("Sign Out");
}

QString OfflineCopy::signOutQuestion()
{
    return QStringLiteral("Sign out?");
}

QString OfflineCopy::cancel()
{
    return QStringLiteral("Cancel");
}

} // namespace zavelo
