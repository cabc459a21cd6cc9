/*
 * Carries playback positions to the pending store and queues the requests built from them for one
 * awaiting coroutine. Each write joins the one before it, so positions reach the store in the
 * order they were taken. The queue and its awaiter share one state object: a request goes straight
 * to a suspended waiter, or stays in the deque until the next await.
 */
#include "playback/session/ReportPipeline.h"

#include <algorithm>

namespace zavelo
{

PositionWriter::PositionWriter(std::shared_ptr<PendingReportStore> store, QString itemID, QString sourceID)
    : m_store(std::move(store))
    , m_itemID(std::move(itemID))
    , m_sourceID(std::move(sourceID))
{
}

ReportRequest PositionWriter::write(ReportKind kind, Duration position, std::optional<QString> playSessionID)
{
    return take(kind, position, std::move(playSessionID), std::nullopt);
}

ReportRequest PositionWriter::writeLast(ReportKind kind, Duration position, std::optional<QString> playSessionID)
{
    // With 50 s as the furthest written and a last position of 20 s, a stored position up to 50 s
    // gives way to 20 s.
    const auto furthest = std::max(position, m_furthest.value_or(position));
    return take(kind, position, std::move(playSessionID), furthest);
}

ReportRequest PositionWriter::take(ReportKind kind,
                                   Duration position,
                                   std::optional<QString> playSessionID,
                                   std::optional<Duration> replacingUpTo)
{
    const qint64 n = ++m_taken;
    const PendingReport report{m_itemID, m_sourceID, position};
    m_newest = std::pair(n, report);
    m_furthest = std::max(position, m_furthest.value_or(position));
    // save() is static and takes its arguments by value, so a running write does not depend on
    // this writer staying alive.
    auto task = save(m_last, m_store, report, replacingUpTo);
    m_last = task;
    return ReportRequest{kind, position, n, std::move(task), std::move(playSessionID)};
}

Task<> PositionWriter::save(std::optional<Task<>> previous,
                            std::shared_ptr<PendingReportStore> store,
                            PendingReport report,
                            std::optional<Duration> replacingUpTo)
{
    if (previous)
        co_await previous->join();
    if (replacingUpTo) {
        // The file gives a stored position back to within a millisecond: one that close is still this session's.
        const auto stored = co_await store->report(report.itemID);
        // A stored position beyond the limit, or a failed read, falls through to the write that
        // keeps the furthest.
        if (stored.ok()
            && (!stored.value() || stored.value()->position <= *replacingUpTo + Duration::milliseconds(1))) {
            const auto saved = co_await store->save(std::move(report));
            std::ignore = saved;
            co_return;
        }
    }
    // A failed write leaves the position to the reports that follow; the store keeps any further one.
    const auto saved = co_await store->saveKeepingFurthest(std::move(report));
    std::ignore = saved;
}

void ReportQueue::enqueue(ReportRequest request)
{
    auto &pending = m_state->pending;
    if (request.kind == ReportKind::progress && !pending.empty() && pending.back().kind == ReportKind::progress)
        pending.back() = std::move(request);
    else
        pending.push_back(std::move(request));
    // The pointer is cleared and the front popped before resume(), because the resumed coroutine
    // may run on to its next await inside this call.
    if (auto *waiter = std::exchange(m_state->waiter, nullptr)) {
        waiter->m_value = std::move(pending.front());
        pending.pop_front();
        waiter->m_waiting.resume();
    }
}

ReportQueue::NextAwaiter ReportQueue::next()
{
    return NextAwaiter(m_state);
}

void ReportQueue::close()
{
    m_state->isOpen = false;
    if (!m_state->pending.empty())
        return;
    if (auto *waiter = std::exchange(m_state->waiter, nullptr))
        waiter->m_waiting.resume();
}

void ReportQueue::open()
{
    // A new queue starts closed; awaiting it while empty answers nothing at once instead of
    // suspending.
    m_state->isOpen = true;
}

bool ReportQueue::isOpen() const
{
    return m_state->isOpen;
}

qsizetype ReportQueue::pendingCount() const
{
    return qsizetype(m_state->pending.size());
}

bool ReportQueue::NextAwaiter::await_ready()
{
    // Pending requests are looked at before the open flag, which is what lets a closed queue
    // drain.
    if (!m_state->pending.empty()) {
        m_value = std::move(m_state->pending.front());
        m_state->pending.pop_front();
        return true;
    }
    return !m_state->isOpen;
}

void ReportQueue::NextAwaiter::await_suspend(std::coroutine_handle<> waiting)
{
    // One waiter at a time: a second would overwrite the pointer, and the first would not be
    // resumed.
    Q_ASSERT(!m_state->waiter);
    m_waiting = waiting;
    m_state->waiter = this;
}

std::optional<ReportRequest> ReportQueue::NextAwaiter::await_resume()
{
    return std::move(m_value);
}

} // namespace zavelo
