#pragma once

#include <QString>

namespace zavelo
{

/// What happened to one transfer, or the end of one batch of a session's events.
struct TransportEvent {
    enum class Kind {
        progress,
        waiting,
        finished,
        failed,
        unauthorized,
        eventsFinished,
        /// The transfer could not be written to disk (folder, full disk); not the server's fault.
        storageFailed,
    };

    Kind kind = Kind::progress;
    /// The transfer identifier; the session identifier for `eventsFinished`.
    QString id;
    /// Bytes received so far (`progress`) or the size of the moved file (`finished`).
    qint64 written = 0;
    /// The total, negative when unknown (`progress`); the cycle number (`eventsFinished`).
    qint64 expected = 0;
    /// What went wrong on disk (`storageFailed`).
    QString problem;

    static TransportEvent progress(QString id, qint64 written, qint64 expected)
    {
        return {Kind::progress, std::move(id), written, expected, {}};
    }
    static TransportEvent waiting(QString id)
    {
        return {Kind::waiting, std::move(id), 0, 0, {}};
    }
    static TransportEvent finished(QString id, qint64 bytes)
    {
        return {Kind::finished, std::move(id), bytes, 0, {}};
    }
    static TransportEvent failed(QString id)
    {
        return {Kind::failed, std::move(id), 0, 0, {}};
    }
    static TransportEvent unauthorized(QString id)
    {
        return {Kind::unauthorized, std::move(id), 0, 0, {}};
    }
    static TransportEvent eventsFinished(QString identifier, qint64 cycle)
    {
        return {Kind::eventsFinished, std::move(identifier), 0, cycle, {}};
    }
    static TransportEvent storageFailed(QString id, QString problem)
    {
        return {Kind::storageFailed, std::move(id), 0, 0, std::move(problem)};
    }

    friend bool operator==(const TransportEvent &, const TransportEvent &) = default;
};

} // namespace zavelo
