/*
 * Allows a redirect only within one host, keeping the scheme or moving to https; ports and paths
 * are not compared.
 */
#include "server/transport/RedirectRule.h"

#include <QUrl>

namespace zavelo
{

bool isAllowedRedirect(const QUrl &from, const QUrl &to)
{
    const auto fromHost = from.host(QUrl::FullyEncoded).toLower();
    const auto toHost = to.host(QUrl::FullyEncoded).toLower();
    if (fromHost.isEmpty() || toHost.isEmpty() || fromHost != toHost)
        return false;

    const auto fromScheme = from.scheme().toLower();
    const auto toScheme = to.scheme().toLower();
    if (fromScheme.isEmpty() && toScheme.isEmpty())
        return true;
    if (toScheme.isEmpty())
        return false;
    if (fromScheme == toScheme)
        return true;
    // The schemes differ here: http to https passes, https to http does not.
    return toScheme == u"https";
}

} // namespace zavelo
