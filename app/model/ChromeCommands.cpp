/*
 * Sums up what the window shows and carries out its Back, Settings and Reload Home commands. The
 * class keeps no state of its own: each call reads the session phase, the player and the screen
 * models afresh through the references it was given, which must therefore outlive it. goBack
 * relies on the same summary that windowChromeState returns, then hands the step to the player or
 * to the model of the current phase.
 */
#include "app/model/ChromeCommands.h"

#include "app/model/PlaybackCoordinator.h"
#include "app/model/SignInMenuBack.h"
#include "app/model/SignedInScreens.h"
#include "core/async/Done.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/home/AbstractHomeModel.h"
#include "screens/player/PlayerMenuCloseSlot.h"
#include "screens/signin/AbstractSignInModel.h"

#include <QPointer>

namespace zavelo
{

namespace
{

using Phase = SessionFlow::Phase;

// The live flag picks which close call gets the ticket. The coordinator is not touched after the
// wait, so it may go meanwhile.
Task<> closeShownPlayer(QPointer<PlaybackCoordinator> player, bool live, quint64 ticket, bool force)
{
    if (!player)
        co_return;
    const auto close = live ? player->closeLivePlayer(ticket, force) : player->closePlayer(ticket, force);
    co_await close.join();
}

} // namespace

ChromeCommands::ChromeCommands(const SessionFlow &session,
                               PlaybackCoordinator &player,
                               const SignedInScreens &screens,
                               AbstractSignInModel &signIn,
                               PlayerMenuCloseSlot &playerMenuClose)
    : m_session(session)
    , m_player(player)
    , m_screens(screens)
    , m_signIn(signIn)
    , m_playerMenuClose(playerMenuClose)
{
}

bool ChromeCommands::playerUp() const
{
    return m_player.playback() || m_player.livePlayback();
}

WindowChromeState ChromeCommands::windowChromeState() const
{
    const Phase phase = m_session.phase();
    WindowChromeState state;
    state.signedIn = phase == Phase::ready;
    state.playerUp = playerUp();
    if (const auto library = m_screens.library()) {
        state.selectedPathCount = library->currentPathCount();
        state.homeReloading = library->home()->isReloading() || library->isRefreshing();
        state.accountShown = library->accountShown();
        state.accountPathCount = library->accountDepth();
    }
    state.signInBack = phase == Phase::signedOut && SignInMenuBack::applies(m_signIn.step());
    // Outside the offline phase these fields keep their defaults, even when a downloads model
    // exists.
    if (const auto downloads = m_screens.downloads(); phase == Phase::offlineDownloads && downloads) {
        state.offlinePathCount = downloads->pathCount();
        state.offlineAccountShown = downloads->offlineAccountShown();
    }
    state.signInHelpShown = phase == Phase::signedOut && m_signIn.help().has_value();
    return state;
}

bool ChromeCommands::canReloadHome() const
{
    return m_session.phase() == Phase::ready && !playerUp();
}

void ChromeCommands::openSettings()
{
    if (const auto library = m_screens.library(); canReloadHome() && library)
        library->openSettings();
}

void ChromeCommands::goBack()
{
    // Nothing happens when the summary has Back disabled, so the command and its enabled state
    // cannot disagree.
    const auto state = windowChromeState();
    if (!state.backEnabled())
        return;
    // The phase decides only while no player is up; with one up, Back goes to the player whatever
    // the phase.
    if (!state.playerUp) {
        switch (m_session.phase()) {
        case Phase::signedOut:
            m_signIn.goBack();
            return;
        case Phase::offlineDownloads:
            if (const auto downloads = m_screens.downloads(); downloads && downloads->pathCount() > 0)
                downloads->removeLastRoute();
            return;
        case Phase::ready:
            if (const auto library = m_screens.library())
                library->goBack();
            return;
        case Phase::restoring:
        case Phase::offline:
            return;
        }
        return;
    }
    // When close() returns true the press is used up and the player stays open.
    if (m_playerMenuClose.close())
        return;
    // A held ticket is closed by its serial without force; with none held, force is set instead.
    // Serial 7 gives (7, false), and no ticket gives (0, true).
    const auto &held = m_player.tickets().held();
    std::ignore = closeShownPlayer(&m_player, m_player.livePlayback() != nullptr, held ? held->serial : 0, !held);
}

Task<> ChromeCommands::reloadHome()
{
    // Callers get a task to wait on in either case, including when the reload is refused.
    const auto library = m_screens.library();
    if (!canReloadHome() || !library)
        return done();
    return library->refreshIfIdle();
}

} // namespace zavelo
