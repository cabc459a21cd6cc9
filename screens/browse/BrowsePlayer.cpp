#include "screens/browse/BrowseModel.h"

namespace zavelo
{

bool BrowseModel::playerIsShowing() const
{
    return m_playerIsShowing;
}

void BrowseModel::setPlayerIsShowing(bool showing)
{
    m_playerIsShowing = showing;
    // The band stops its timer while a player covers it and catches up when it goes.
    m_home->setWhatsOnPlayerUp(showing);
    m_home->refreshWhatsOn(false);
    if (m_live)
        m_live->setPlayerUp(showing);
}

void BrowseModel::playLiveFromHome(const Channel &channel)
{
    Q_EMIT liveRequested(channel, LiveOrigin::home);
}

void BrowseModel::playLiveFromHomeValue(const QVariant &channel)
{
    if (channel.canConvert<Channel>())
        playLiveFromHome(channel.value<Channel>());
}

void BrowseModel::liveClosed(bool startedFromHome)
{
    if (!startedFromHome && m_live)
        m_live->requestReturn();
}

Task<> BrowseModel::playerClosed(bool refreshHome)
{
    return runPlayerClosed(this, refreshHome);
}

Task<> BrowseModel::runPlayerClosed(QPointer<BrowseModel> model, bool refreshHome)
{
    if (refreshHome) {
        co_await model->refresh(false, true);
    } else if (model->m_live) {
        co_await model->m_live->load();
    }
}

Task<> BrowseModel::runThenRefresh(std::function<Task<>()> action)
{
    return runThenRefreshing(this, std::move(action));
}

Task<> BrowseModel::runThenRefreshing(QPointer<BrowseModel> model, std::function<Task<>()> action)
{
    co_await action();
    if (model)
        co_await model->refresh(false, true);
}

} // namespace zavelo
