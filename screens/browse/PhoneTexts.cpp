/*
 * Supplies the fixed English wording of the browsing screens, with a few texts that take in a
 * server address, a version or a user name. Nothing is stored, so each call builds its answer from
 * its argument alone.
 */
#include "screens/browse/PhoneTexts.h"

#include "screens/downloads/UnsupportedDownload.h"

namespace zavelo
{

QString PhoneTexts::home()
{
    return QStringLiteral("Home");
}

QString PhoneTexts::liveTV()
{
    return QStringLiteral("Live TV");
}

QString PhoneTexts::downloads()
{
    return QStringLiteral("Downloads");
}

QString PhoneTexts::account()
{
    return QStringLiteral("Account");
}

QString PhoneTexts::signedIn()
{
    return QStringLiteral("Signed in");
}

QString PhoneTexts::settings()
{
    return QStringLiteral("Settings");
}

QString PhoneTexts::signOut()
{
    return QStringLiteral("Sign Out");
}

QString PhoneTexts::done()
{
    return QStringLiteral("Done");
}

QString PhoneTexts::back()
{
    return QStringLiteral("Back");
}

QString PhoneTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

QString PhoneTexts::close()
{
    return QStringLiteral("Close");
}

QString PhoneTexts::ok()
{
    return QStringLiteral("OK");
}

QString PhoneTexts::unsupportedTitle()
{
    return QStringLiteral("This Title Can't Be Downloaded");
}

QString PhoneTexts::offlineNotice()
{
    return QStringLiteral("Can’t reach your Jellyfin server. Downloads are ready to play.");
}

// An empty address leaves out the separator as well: "Jellyfin" alone, but "Jellyfin · den" for
// the address "den".
QString PhoneTexts::serverDetail(const QString &address)
{
    if (address.isEmpty())
        return QStringLiteral("Jellyfin");
    return QStringLiteral("Jellyfin · ") + address;
}

// The version is inserted as it is; an empty one leaves two spaces before the dot.
QString PhoneTexts::footer(const QString &version)
{
    return QStringLiteral("Zavelo ") + version + QStringLiteral(" · made for one couch");
}

// An empty name falls back to the "Account" label, so the row is not blank.
QString PhoneTexts::accountName(const QString &userName)
{
    return userName.isEmpty() ? account() : userName;
}

QString PhoneTexts::unsupportedMessage(const QVariant &unsupported)
{
    // A variant that holds no UnsupportedDownload yields a default-constructed one, whose reason
    // then picks the text. Any reason other than streamOnly gets the second text.
    if (unsupported.value<UnsupportedDownload>().reason == UnsupportedDownload::Reason::streamOnly)
        return QStringLiteral(
            "Downloads save the original file, and this one only plays as a stream from your "
            "Jellyfin server. You can still watch it whenever your server is reachable.");
    return QStringLiteral("This copy can't play on this device, so a download wouldn't play either.");
}

} // namespace zavelo
