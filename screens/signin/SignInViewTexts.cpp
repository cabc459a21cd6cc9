#include "screens/signin/SignInViewTexts.h"

#include "screens/signin/SignInTexts.h"

namespace zavelo
{

QString SignInViewTexts::productName()
{
    return QStringLiteral("Zavelo");
}

QString SignInViewTexts::welcomeCaption()
{
    return SignInTexts::welcomeCaption();
}

QString SignInViewTexts::getStarted()
{
    return SignInTexts::getStarted();
}

QString SignInViewTexts::newToJellyfin()
{
    return SignInTexts::newToJellyfin();
}

QString SignInViewTexts::connectTitle()
{
    return SignInTexts::connectTitle();
}

QString SignInViewTexts::connectCaption()
{
    return SignInTexts::connectCaption();
}

QString SignInViewTexts::addressPlaceholder()
{
    return SignInTexts::addressPlaceholder();
}

QString SignInViewTexts::stillChecking()
{
    return SignInTexts::stillChecking();
}

QString SignInViewTexts::addressExampleText()
{
    return SignInTexts::addressExampleText();
}

QString SignInViewTexts::whereToFindAddress()
{
    return SignInTexts::whereToFindAddress();
}

QString SignInViewTexts::signInTitle()
{
    return SignInTexts::signInTitle();
}

QString SignInViewTexts::whereToEnterCode()
{
    return SignInTexts::whereToEnterCode();
}

QString SignInViewTexts::codeCaption()
{
    return SignInTexts::codeCaption();
}

QString SignInViewTexts::waitingForApproval()
{
    return SignInTexts::waitingForApproval();
}

QString SignInViewTexts::tryAgain()
{
    return SignInTexts::tryAgain();
}

QString SignInViewTexts::usernamePlaceholder()
{
    return SignInTexts::usernamePlaceholder();
}

QString SignInViewTexts::passwordPlaceholder()
{
    return SignInTexts::passwordPlaceholder();
}

QString SignInViewTexts::useQuickConnect()
{
    return SignInTexts::useQuickConnect();
}

QString SignInViewTexts::troubleSigningIn()
{
    return SignInTexts::troubleSigningIn();
}

QString SignInViewTexts::changeServer()
{
    return SignInTexts::changeServer();
}

QString SignInViewTexts::signInAgainReason()
{
    return SignInTexts::signInAgainReason();
}

QString SignInViewTexts::helpTitle()
{
    return SignInTexts::helpTitle();
}

QString SignInViewTexts::done()
{
    return SignInTexts::done();
}

} // namespace zavelo
