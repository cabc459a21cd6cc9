#pragma once

#include "core/Duration.h"
#include "core/PendingReport.h"
#include "core/Result.h"
#include "core/async/Task.h"
#include "core/contracts/PendingReportStore.h"

#include <QString>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>

namespace zavelo
{

/// What a session tells the server, or only keeps: `keep` writes the position to the pending store and is never
/// sent.
enum class ReportKind { start, progress, pause, stop, keep };

/// The reports whose acceptance by the server a session announces.
enum class PlaybackReportKind { progress, pause, stop };

/// One report on its way to the server. Its position was handed to the pending store first.
struct ReportRequest {
    ReportKind kind = ReportKind::keep;
    Duration position;
    /// The write number the position writer gave this position.
    qint64 n = 0;
    /// Stores this position; the sender waits for it before the server hears of the position.
    Task<> write;
    /// The remuxed stream's play session; absent for direct play.
    std::optional<QString> playSessionID;
};

/// Writes every position a session reports to the pending store, one write after the other in the order they were
/// taken, so a position the server never confirms survives. The store keeps the furthest position of an item.
class PositionWriter
{
public:
    PositionWriter(std::shared_ptr<PendingReportStore> store, QString itemID, QString sourceID);

    ReportRequest write(ReportKind kind, Duration position, std::optional<QString> playSessionID);
    /// The session's last word on where the user is (its stop, the application's end). It takes the place of a
    /// further position that this session wrote itself, since the user went back after it, but not of one that an
    /// earlier run left further along.
    ReportRequest writeLast(ReportKind kind, Duration position, std::optional<QString> playSessionID);

    const std::shared_ptr<PendingReportStore> &store() const
    {
        return m_store;
    }
    const QString &itemID() const
    {
        return m_itemID;
    }
    const QString &sourceID() const
    {
        return m_sourceID;
    }
    /// The last position written and its number.
    const std::optional<std::pair<qint64, PendingReport>> &newest() const
    {
        return m_newest;
    }
    /// The last write, which finishes after every earlier one.
    const std::optional<Task<>> &last() const
    {
        return m_last;
    }

private:
    ReportRequest take(ReportKind kind,
                       Duration position,
                       std::optional<QString> playSessionID,
                       std::optional<Duration> replacingUpTo);
    static Task<> save(std::optional<Task<>> previous,
                       std::shared_ptr<PendingReportStore> store,
                       PendingReport report,
                       std::optional<Duration> replacingUpTo);

    std::shared_ptr<PendingReportStore> m_store;
    QString m_itemID;
    QString m_sourceID;
    qint64 m_taken = 0;
    /// The furthest position this writer wrote.
    std::optional<Duration> m_furthest;
    std::optional<std::pair<qint64, PendingReport>> m_newest;
    std::optional<Task<>> m_last;
};

/// The reports waiting for the sender. Progress reports never pile up: a progress request that arrives behind
/// another one still waiting takes its place. Main thread only.
class ReportQueue
{
    struct State;

public:
    class NextAwaiter;

    void enqueue(ReportRequest request);
    /// `co_await queue.next()`: the next request, or nothing once the queue is closed and empty.
    NextAwaiter next();
    /// The sender drains what is pending, then ends.
    void close();
    void open();

    bool isOpen() const;
    qsizetype pendingCount() const;

    class NextAwaiter
    {
    public:
        explicit NextAwaiter(std::shared_ptr<State> state)
            : m_state(std::move(state))
        {
        }
        bool await_ready();
        void await_suspend(std::coroutine_handle<> waiting);
        std::optional<ReportRequest> await_resume();

    private:
        friend class ReportQueue;
        std::shared_ptr<State> m_state;
        std::optional<ReportRequest> m_value;
        std::coroutine_handle<> m_waiting;
    };

private:
    struct State {
        std::deque<ReportRequest> pending;
        NextAwaiter *waiter = nullptr;
        bool isOpen = false;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace zavelo
