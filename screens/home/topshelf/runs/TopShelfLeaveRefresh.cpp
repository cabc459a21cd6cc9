/*
 * Runs the refresh when the application is left and decides whether a second one follows. Each
 * waiting run registers a shared Wait in m_listening; reportAccepted() marks and resumes those,
 * while timeOut() resumes one without marking it. The run tells the two apart by the accepted flag
 * after it wakes.
 */
#include "screens/home/topshelf/runs/TopShelfLeaveRefresh.h"

#include <vector>

namespace zavelo
{

TopShelfLeaveRefresh::TopShelfLeaveRefresh(std::function<Task<>()> refresh,
                                           std::shared_ptr<Clock> clock,
                                           Duration wait,
                                           QObject *parent)
    : QObject(parent)
    , m_refresh(std::move(refresh))
    , m_clock(std::move(clock))
    , m_wait(wait)
{
}

void TopShelfLeaveRefresh::Wait::resume()
{
    if (!continuation)
        return;
    const auto taken = std::move(*continuation);
    continuation.reset();
    taken.yield(true);
}

Task<> TopShelfLeaveRefresh::leave(std::optional<PlaybackState> session)
{
    return run(QPointer<TopShelfLeaveRefresh>(this), std::move(session));
}

void TopShelfLeaveRefresh::reportAccepted(PlaybackReportKind kind)
{
    if (kind == PlaybackReportKind::progress)
        return;
    // A resumed run goes on inside resume() and may unregister itself, so every wait is marked first.
    std::vector<std::shared_ptr<Wait>> waits;
    // Copying the pointers keeps each Wait alive, and the loop below valid, while runs erase
    // themselves from m_listening.
    for (const auto &[identity, wait] : m_listening) {
        wait->accepted = true;
        waits.push_back(wait);
    }
    for (const auto &wait : waits)
        wait->resume();
}

Task<> TopShelfLeaveRefresh::timeOut(std::shared_ptr<Clock> clock, Duration wait, std::weak_ptr<Wait> waiting)
{
    const bool slept = co_await clock->sleep(wait);
    // The run may have ended during the sleep; the weak pointer then locks to null and nothing is
    // resumed.
    const auto stillWaiting = waiting.lock();
    if (slept && stillWaiting)
        stillWaiting->resume();
}

Task<> TopShelfLeaveRefresh::run(QPointer<TopShelfLeaveRefresh> self, std::optional<PlaybackState> session)
{
    // Copied into the coroutine so that it stays callable when the object goes away during an
    // await.
    const auto refresh = self->m_refresh;
    const bool reporting =
        session && (session->kind() == PlaybackState::Kind::playing || session->kind() == PlaybackState::Kind::paused);
    if (!reporting) {
        co_await refresh();
        co_return;
    }

    const auto wait = std::make_shared<Wait>();
    self->m_listening.emplace(wait.get(), wait);
    const auto unregister = [&self, &wait] {
        if (self)
            self->m_listening.erase(wait.get());
    };

    co_await refresh();
    if (!self)
        co_return;
    // A report that came during the first refresh found no continuation to resume, so the flag
    // alone records it and the wait is skipped.
    if (wait->accepted) {
        co_await refresh();
        unregister();
        co_return;
    }

    const Task<> timeOutTask = timeOut(self->m_clock, self->m_wait, wait);
    const CancelToken token = co_await currentToken();
    if (!wait->accepted && !token.isCancelled()) {
        // Cancelling this task ends the stream's await at once: the wait ends without the second refresh.
        wait->continuation.emplace();
        const auto resumed = wait->continuation->stream();
        const auto answer = co_await resumed.next();
        Q_UNUSED(answer);
    }
    wait->continuation.reset();
    timeOutTask.cancel();
    // After a time-out the flag is still false, so no second refresh runs.
    if (self && wait->accepted)
        co_await refresh();
    unregister();
}

} // namespace zavelo
