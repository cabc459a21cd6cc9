#include "screens/settings/NextTurn.h"
#include "screens/settings/SettingsModel.h"

namespace zavelo
{

namespace
{

Task<> joined(std::optional<Task<>> task)
{
    if (task)
        co_await task->join();
}

} // namespace

Task<> SettingsModel::runUnit(QPointer<SettingsModel> model, std::optional<Task<>> predecessor, Unit unit)
{
    co_await NextTurn();
    if (predecessor)
        co_await predecessor->join();
    if (!model)
        co_return;
    if (unit == Unit::load)
        model->runLoad();
    else
        model->runSave(unit);
}

Task<> SettingsModel::enqueue(Unit unit)
{
    auto task = runUnit(this, m_queue, unit);
    m_queue = task;
    return task;
}

void SettingsModel::requestLoad()
{
    if (!m_loading)
        m_loading = enqueue(Unit::load);
}

Task<> SettingsModel::loadIfNeeded()
{
    requestLoad();
    return joined(m_loading);
}

Task<> SettingsModel::load()
{
    return loadIfNeeded();
}

Task<> SettingsModel::idle() const
{
    return joined(m_queue);
}

void SettingsModel::runLoad()
{
    auto playback = m_store->playbackSettings();
    auto downloads = m_store->downloadSettings();
    auto home = m_store->homeSettings();
    // From here to `m_loaded` nothing suspends, so no edit can slip between the replay and the flag.
    for (const auto &edit : std::exchange(m_pending, {}))
        edit(playback);
    for (const auto &edit : std::exchange(m_pendingDownloads, {}))
        edit(downloads);
    for (const auto &edit : std::exchange(m_pendingHome, {}))
        edit(home);
    if (playback != m_playback) {
        m_playback = playback;
        Q_EMIT playbackChanged();
    }
    if (downloads != m_downloads) {
        m_downloads = downloads;
        Q_EMIT downloadsChanged();
    }
    if (home != m_home) {
        m_home = home;
        Q_EMIT homeChanged();
    }
    m_loaded = true;
    if (!m_isLoaded) {
        m_isLoaded = true;
        Q_EMIT isLoadedChanged();
    }
}

void SettingsModel::runSave(Unit unit)
{
    switch (unit) {
    case Unit::load:
        return;
    case Unit::savePlayback:
        m_store->setPlaybackSettings(m_playback);
        return;
    case Unit::saveDownloads:
        m_store->setDownloadSettings(m_downloads);
        return;
    case Unit::saveHome:
        m_store->setHomeSettings(m_home);
        return;
    }
}

} // namespace zavelo
