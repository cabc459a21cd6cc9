#include "app/model/AppModel.h"

#include "app/model/SignInMenuBack.h"
#include "screens/home/AbstractHomeModel.h"

namespace zavelo
{

namespace
{

Task<> closeShownPlayer(QPointer<AppModel> model, bool live, quint64 ticket, bool force)
{
    if (!model)
        co_return;
    const auto close = live ? model->closeLivePlayer(ticket, force) : model->closePlayer(ticket, force);
    co_await close.join();
}

} // namespace

WindowChromeState AppModel::windowChromeState() const
{
    WindowChromeState state;
    state.signedIn = m_phase == Phase::ready;
    state.playerUp = m_playback || m_livePlayback;
    if (m_library) {
        state.selectedPathCount = m_library->currentPathCount();
        state.homeReloading = m_library->home()->isReloading() || m_library->isRefreshing();
        state.accountShown = m_library->accountShown();
        state.accountPathCount = m_library->accountDepth();
    }
    state.signInBack = m_phase == Phase::signedOut && SignInMenuBack::applies(m_signIn->step());
    if (m_phase == Phase::offlineDownloads && m_downloads) {
        state.offlinePathCount = m_downloads->pathCount();
        state.offlineAccountShown = m_downloads->offlineAccountShown();
    }
    state.signInHelpShown = m_phase == Phase::signedOut && m_signIn->help().has_value();
    return state;
}

bool AppModel::canReloadHome() const
{
    return m_phase == Phase::ready && !m_playback && !m_livePlayback;
}

void AppModel::openSettings()
{
    if (m_phase == Phase::ready && !m_playback && !m_livePlayback && m_library)
        m_library->openSettings();
}

void AppModel::goBack()
{
    const auto state = windowChromeState();
    if (!state.backEnabled())
        return;
    if (!state.playerUp) {
        switch (m_phase) {
        case Phase::signedOut:
            m_signIn->goBack();
            return;
        case Phase::offlineDownloads:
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
    if (m_playerMenuClose.close())
        return;
    const auto &held = m_tickets.held();
    std::ignore = closeShownPlayer(this, m_livePlayback != nullptr, held ? held->serial : 0, !held);
}

} // namespace zavelo
