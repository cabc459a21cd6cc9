#pragma once

#include <QObject>

namespace zavelo
{

/// Whether the server answered the latest request of the current server client. Outcomes arrive out of order,
/// each applied by a task of its own, so one counts only for the current session and only when its request
/// is newer than every one applied before.
class ServerReachability : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool reachable READ reachable NOTIFY reachableChanged)

public:
    using QObject::QObject;

    bool reachable() const;
    /// 0 before the first session.
    qint64 session() const;

    /// Starts the session of a new server client, reachable again; gives its number.
    qint64 beginSession();
    /// Ends the user's session: reachable again, and every outcome still in flight is ignored.
    void reset();
    /// One request's outcome: `reachable` is false when the request found no connection.
    void record(bool reachable, qint64 sequence, qint64 session);

Q_SIGNALS:
    void reachableChanged();

private:
    void startSession();
    void setReachable(bool reachable);

    bool m_reachable = true;
    qint64 m_session = 0;
    quint64 m_applied = 0;
};

} // namespace zavelo
