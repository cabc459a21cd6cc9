/*
 * Returns the fixed English wording of the home page, one literal per static function; the
 * singleton's properties read the same functions, so a change here reaches QML too.
 */
#include "screens/home/views/HomeViewTexts.h"

namespace zavelo
{

QString HomeViewTexts::title()
{
    return QStringLiteral("Home");
}

QString HomeViewTexts::emptyTitle()
{
    return QStringLiteral("Nothing to watch yet.");
}

QString HomeViewTexts::emptyDetail()
{
    return QStringLiteral("Add something in Jellyfin and it shows up here.");
}

QString HomeViewTexts::noLibraries()
{
    return QStringLiteral("This Jellyfin server has no video libraries.");
}

QString HomeViewTexts::account()
{
    return QStringLiteral("Account");
}

} // namespace zavelo
