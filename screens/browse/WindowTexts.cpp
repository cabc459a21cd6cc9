#include "screens/browse/WindowTexts.h"

#include "screens/downloads/UnsupportedDownload.h"

namespace zavelo
{

QString WindowTexts::home()
{
    return QStringLiteral("Home");
}

QString WindowTexts::liveTV()
{
    return QStringLiteral("Live TV");
}

QString WindowTexts::downloads()
{
    return QStringLiteral("Downloads");
}

QString WindowTexts::account()
{
    return QStringLiteral("Account");
}

QString WindowTexts::signedIn()
{
    return QStringLiteral("Signed in");
}

QString WindowTexts::settings()
{
    return QStringLiteral("Settings");
}

QString WindowTexts::signOut()
{
    return QStringLiteral("Sign Out");
}

QString WindowTexts::done()
{
    return QStringLiteral("Done");
}

QString WindowTexts::back()
{
    return QStringLiteral("Back");
}

QString WindowTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

QString WindowTexts::close()
{
    return QStringLiteral("Close");
}

QString WindowTexts::ok()
{
    return QStringLiteral("OK");
}

QString WindowTexts::unsupportedTitle()
{
    return QStringLiteral("This Title Can't Be Downloaded");
}

QString WindowTexts::offlineNotice()
{
    return QStringLiteral("Can’t reach your Jellyfin server. Downloads are ready to play.");
}

QString WindowTexts::serverDetail(const QString &address)
{
    if (address.isEmpty())
        return QStringLiteral("Jellyfin");
    return QStringLiteral("Jellyfin · ") + address;
}

QString WindowTexts::footer(const QString &version)
{
    return QStringLiteral("Zavelo ") + version + QStringLiteral(" · made for one couch");
}

QString WindowTexts::accountName(const QString &userName)
{
    return userName.isEmpty() ? account() : userName;
}

QString WindowTexts::unsupportedMessage(const QVariant &unsupported)
{
    if (unsupported.value<UnsupportedDownload>().reason == UnsupportedDownload::Reason::streamOnly)
        return QStringLiteral(
            "Downloads save the original file, and this one only plays as a stream from your "
            "Jellyfin server. You can still watch it whenever your server is reachable.");
    return QStringLiteral("This copy can't play on this device, so a download wouldn't play either.");
}

} // namespace zavelo
