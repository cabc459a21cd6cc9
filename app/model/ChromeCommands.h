#pragma once

#include "app/model/SessionFlow.h"
#include "core/async/Task.h"
#include "shell/WindowChromeState.h"

namespace zavelo
{

class AbstractSignInModel;
class PlaybackCoordinator;
class PlayerMenuCloseSlot;
class SignedInScreens;

/// The window's Back, Settings and Reload Home commands: what the window shows, summed up for their enabled
/// states, and what each does in the phase the application is in. The menus and the toolbar call them.
class ChromeCommands
{
public:
    ChromeCommands(const SessionFlow &session,
                   PlaybackCoordinator &player,
                   const SignedInScreens &screens,
                   AbstractSignInModel &signIn,
                   PlayerMenuCloseSlot &playerMenuClose);

    WindowChromeState windowChromeState() const;
    bool canReloadHome() const;
    /// Closes the player in front (its open menu first), or steps back in sign-in, the offline pages or browsing.
    void goBack();
    void openSettings();
    Task<> reloadHome();

private:
    bool playerUp() const;

    const SessionFlow &m_session;
    PlaybackCoordinator &m_player;
    const SignedInScreens &m_screens;
    AbstractSignInModel &m_signIn;
    PlayerMenuCloseSlot &m_playerMenuClose;
};

} // namespace zavelo
