/*
 * Gives a home page its title, empty-state and account wording, each function returning a
 * QStringLiteral whose data is built at compile time, so a call allocates no text.
 */
#include "screens/home/views/PhoneHomeTexts.h"

namespace zavelo
{

QString PhoneHomeTexts::title()
{
    return QStringLiteral("Home");
}

QString PhoneHomeTexts::emptyTitle()
{
    return QStringLiteral("Nothing to watch yet.");
}

QString PhoneHomeTexts::emptyDetail()
{
    return QStringLiteral("Add something in Jellyfin and it shows up here.");
}

QString PhoneHomeTexts::noLibraries()
{
    return QStringLiteral("This Jellyfin server has no video libraries.");
}

QString PhoneHomeTexts::account()
{
    return QStringLiteral("Account");
}

} // namespace zavelo
