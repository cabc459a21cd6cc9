#include "shell/WindowChromeState.h"

namespace zavelo
{

bool WindowChromeState::settingsEnabled() const
{
    return signedIn && !playerUp;
}

bool WindowChromeState::backEnabled() const
{
    // Back closes the player before anything else; a help or offline account sheet has no pages to go back in.
    if (playerUp)
        return true;
    if (offlineAccountShown || signInHelpShown)
        return false;
    if (accountShown)
        return accountPathCount > 0;
    if (offlinePathCount > 0)
        return true;
    if (signedIn)
        return selectedPathCount > 0;
    return signInBack;
}

bool WindowChromeState::reloadHomeEnabled() const
{
    return signedIn && !playerUp && !homeReloading;
}

} // namespace zavelo
