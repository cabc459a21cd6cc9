/*
 * Turns a page's URL into the host text and padlock state for the address bar. The results depend
 * on the arguments alone; host shares its test for web links with InAppBrowser.
 */
#include "app/browser/BrowserAddress.h"

#include "app/browser/InAppBrowser.h"

namespace zavelo
{

QString BrowserAddress::host(const QUrl &url)
{
    if (!InAppBrowser::takesLink(url))
        return {};
    auto shown = url.host(QUrl::EncodeUnicode);
    // QUrl returns an IPv6 host without brackets; they go back on so a port stays distinct, as in
    // [::1]:8080.
    if (shown.contains(u':'))
        shown = u'[' + shown + u']';
    const int ownPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    // port() is -1 when the address names none.
    if (url.port() >= 0 && url.port() != ownPort)
        shown += u':' + QString::number(url.port());
    return shown;
}

BrowserAddress::Padlock BrowserAddress::padlock(const QUrl &url, bool loaded)
{
    const auto scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return loaded ? Padlock::Secure : Padlock::None;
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
