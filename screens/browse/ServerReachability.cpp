#include "screens/browse/ServerReachability.h"

namespace zavelo
{

bool ServerReachability::reachable() const
{
    return m_reachable;
}

qint64 ServerReachability::session() const
{
    return m_session;
}

qint64 ServerReachability::beginSession()
{
    startSession();
    return m_session;
}

void ServerReachability::reset()
{
    startSession();
}

void ServerReachability::record(bool reachable, qint64 sequence, qint64 session)
{
    if (session != m_session)
        return;
    // Request numbers are unsigned counts from the loader; compared as such.
    const auto number = quint64(sequence);
    if (m_applied >= number)
        return;
    m_applied = number;
    setReachable(reachable);
}

void ServerReachability::startSession()
{
    ++m_session;
    m_applied = 0;
    setReachable(true);
}

void ServerReachability::setReachable(bool reachable)
{
    if (m_reachable == reachable)
        return;
    m_reachable = reachable;
    Q_EMIT reachableChanged();
}

} // namespace zavelo
