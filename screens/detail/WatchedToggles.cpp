#include "screens/detail/WatchedToggles.h"

#include <algorithm>

namespace zavelo
{

qint64 WatchedToggles::begin(const QString &itemID, const UserData &current)
{
    // The first flip of a burst starts from what the server has; later ones start from an optimistic value.
    if (!m_running.contains(itemID))
        m_confirmed.insert(itemID, current);
    const qint64 serial = ++m_serial;
    m_running[itemID].insert(serial);
    return serial;
}

std::optional<UserData> WatchedToggles::end(const QString &itemID, qint64 serial, bool saved, const UserData &wanted)
{
    std::optional<UserData> restore;
    if (saved) {
        m_confirmed.insert(itemID, wanted);
    } else {
        const auto running = m_running.value(itemID);
        const bool laterRunning = std::any_of(running.begin(), running.end(), [serial](qint64 other) {
            return other > serial;
        });
        if (!laterRunning)
            restore = m_confirmed.value(itemID);
    }
    auto &running = m_running[itemID];
    running.remove(serial);
    if (running.isEmpty()) {
        m_running.remove(itemID);
        m_confirmed.remove(itemID);
    }
    return restore;
}

} // namespace zavelo
