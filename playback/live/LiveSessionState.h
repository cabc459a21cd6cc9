#pragma once

#include <QObject>

class QDebug;

namespace zavelo
{

/// Where a live session stands: starting, playing, reconnecting after a break, failed for a reason, or stopped for
/// good.
class LiveSessionState
{
    Q_GADGET
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(Failure failure READ failure CONSTANT)

public:
    /// Why a session failed.
    enum class Failure {
        /// The channel could not be started or played.
        unavailable,
        /// The stream broke and could not be brought back.
        stopped,
        /// The server rejected the access token.
        unauthorized,
    };
    Q_ENUM(Failure)

    enum class Kind { failed, starting, playing, reconnecting, stopped };
    Q_ENUM(Kind)

    static LiveSessionState failed(Failure failure)
    {
        return LiveSessionState(Kind::failed, failure);
    }
    static LiveSessionState starting()
    {
        return LiveSessionState(Kind::starting);
    }
    static LiveSessionState playing()
    {
        return LiveSessionState(Kind::playing);
    }
    static LiveSessionState reconnecting()
    {
        return LiveSessionState(Kind::reconnecting);
    }
    static LiveSessionState stopped()
    {
        return LiveSessionState(Kind::stopped);
    }

    Kind kind() const
    {
        return m_kind;
    }
    /// Meaningful for the failed state only.
    Failure failure() const
    {
        return m_failure;
    }
    bool is(Kind kind) const
    {
        return m_kind == kind;
    }

    friend bool operator==(const LiveSessionState &a, const LiveSessionState &b)
    {
        return a.m_kind == b.m_kind && (a.m_kind != Kind::failed || a.m_failure == b.m_failure);
    }

private:
    explicit LiveSessionState(Kind kind, Failure failure = Failure::unavailable)
        : m_kind(kind)
        , m_failure(failure)
    {
    }

    Kind m_kind;
    Failure m_failure;
};

QDebug operator<<(QDebug debug, const LiveSessionState &state);

} // namespace zavelo
