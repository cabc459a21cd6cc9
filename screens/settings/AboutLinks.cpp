#include "screens/settings/AboutLinks.h"

namespace zavelo::AboutLinks
{

QString privacyPage()
{
    return QStringLiteral(ZAVELO_PRIVACY_PAGE);
}

QString supportPage()
{
    return QStringLiteral(ZAVELO_SUPPORT_PAGE);
}

QString supportMail()
{
    return QStringLiteral(ZAVELO_SUPPORT_MAIL);
}

} // namespace zavelo::AboutLinks
