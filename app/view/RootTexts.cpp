/*
 * Holds the fixed English wording for the root view's buttons and question, returned as string
 * literals without translation.
 */
#include "app/view/RootTexts.h"

namespace zavelo::view
{

QString RootTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

QString RootTexts::signOut()
{
    return QStringLiteral("Sign Out");
}

QString RootTexts::signOutQuestion()
{
    return QStringLiteral("Sign out?");
}

QString RootTexts::cancel()
{
    return QStringLiteral("Cancel");
}

} // namespace zavelo::view
