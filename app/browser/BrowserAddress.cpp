#include "app/browser/BrowserAddress.h"

#include "app/browser/InAppBrowser.h"

namespace zavelo
{

QString BrowserAddress::host(const QUrl &url)
{
    if (!InAppBrowser::takesLink(url))
        return {};
    // Qt shows an international name in its own script only for the domains whose registries refuse look-alike
    // names, and in its ASCII form otherwise.
    auto shown = url.host();
    if (shown.contains(u':'))
        shown = u'[' + shown + u']';
    const int ownPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port() >= 0 && url.port() != ownPort)
        shown += u':' + QString::number(url.port());
    return shown;
}

BrowserAddress::Padlock BrowserAddress::padlock(const QUrl &url)
{
    const auto scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return Padlock::Secure;
    if (scheme == QLatin1String("http"))
        return Padlock::NotSecure;
    return Padlock::None;
}

QString BrowserAddress::padlockText(Padlock padlock)
{
    switch (padlock) {
    case Padlock::Secure:
        return QStringLiteral("Secure Connection");
    case Padlock::NotSecure:
        return QStringLiteral("Not Secure");
    case Padlock::None:
        break;
    }
    return {};
}

} // namespace zavelo
