/*
 * Works out what the window's chrome may offer and carries out Back, Settings and Reload Home.
 * windowChromeState gathers the phase, the player and the screen models into one snapshot, and
 * goBack asks that same snapshot whether Back is enabled before it acts. A player that is up takes
 * Back ahead of the screens beneath it, and it also holds off Settings and Reload Home.
 */
#include "app/model/AppModel.h"

#include "app/model/SignInMenuBack.h"
#include "core/async/Done.h"
#include "screens/home/AbstractHomeModel.h"

namespace zavelo
{

namespace
{

Task<> closeShownPlayer(QPointer<AppModel> model, bool live, quint64 ticket, bool force)
{
    if (!model)
        co_return;
    PlaybackCoordinator &player = model->player();
    // The close stays in a local so that it outlives the wait on join(); the model is not touched
    // after that wait.
    const auto close = live ? player.closeLivePlayer(ticket, force) : player.closePlayer(ticket, force);
    co_await close.join();
}

} // namespace

WindowChromeState AppModel::windowChromeState() const
{
    WindowChromeState state;
    state.signedIn = phase() == Phase::ready;
    state.playerUp = playback() || livePlayback();
    if (m_library) {
        state.selectedPathCount = m_library->currentPathCount();
        state.homeReloading = m_library->home()->isReloading() || m_library->isRefreshing();
        state.accountShown = m_library->accountShown();
        state.accountPathCount = m_library->accountDepth();
    }
    state.signInBack = phase() == Phase::signedOut && SignInMenuBack::applies(m_signIn->step());
    // These counts are filled only in the offline phase, so a downloads path left open in another
    // phase does not affect the state.
    if (phase() == Phase::offlineDownloads && m_downloads) {
        state.offlinePathCount = m_downloads->pathCount();
        state.offlineAccountShown = m_downloads->offlineAccountShown();
    }
    state.signInHelpShown = phase() == Phase::signedOut && m_signIn->help().has_value();
    return state;
}

bool AppModel::canReloadHome() const
{
    return phase() == Phase::ready && !playback() && !livePlayback();
}

void AppModel::openSettings()
{
    if (phase() == Phase::ready && !playback() && !livePlayback() && m_library)
        m_library->openSettings();
}

void AppModel::goBack()
{
    const auto state = windowChromeState();
    if (!state.backEnabled())
        return;
    if (!state.playerUp) {
        switch (phase()) {
        case Phase::signedOut:
            m_signIn->goBack();
            return;
        case Phase::offlineDownloads:
            // At the root the count is 0 and there is no route to remove.
            if (m_downloads && m_downloads->pathCount() > 0)
                m_downloads->removeLastRoute();
            return;
        case Phase::ready:
            if (m_library)
                m_library->goBack();
            return;
        case Phase::restoring:
        case Phase::offline:
            return;
        }
        return;
    }
    // A player menu that was open uses up this Back, and the player stays.
    if (m_playerMenuClose.close())
        return;
    // A held ticket with serial 7 gives a close for 7 without force. With none held there is no
    // serial to match, so the close goes out as 0 with force.
    const auto &held = m_player->tickets().held();
    std::ignore = closeShownPlayer(this, livePlayback() != nullptr, held ? held->serial : 0, !held);
}

Task<> AppModel::reloadHome()
{
    // A refused reload returns a finished task, so a caller can wait on the result either way.
    if (phase() != Phase::ready || playback() || livePlayback() || !m_library)
        return done();
    return m_library->refreshIfIdle();
}

} // namespace zavelo
