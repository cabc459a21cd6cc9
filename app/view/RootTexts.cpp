#include "app/view/RootTexts.h"

#include "screens/browse/texts/OfflineCopy.h"

namespace zavelo::view
{

QString RootTexts::tryAgain()
{
    return QStringLiteral("Try Again");
}

QString RootTexts::signOut()
{
    return OfflineCopy::signOut();
}

QString RootTexts::signOutQuestion()
{
    return OfflineCopy::signOutQuestion();
}

QString RootTexts::cancel()
{
    return OfflineCopy::cancel();
}

} // namespace zavelo::view
