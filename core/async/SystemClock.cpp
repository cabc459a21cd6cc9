#include "core/async/SystemClock.h"

#include <QTimer>
#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

namespace zavelo
{

namespace
{

Duration monotonicNow()
{
    const auto nanoseconds = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
    return Duration::fromAttoseconds(Attoseconds(nanoseconds) * 1'000'000'000);
}

/// The await inside one sleep. A timer may fire a little early, and one interval is capped at what QTimer
/// takes (about 24 days): the remaining time is measured again on every timeout and the timer re-armed.
class TimerSleep : public detail::BoundAwaiter
{
public:
    explicit TimerSleep(Duration deadline)
        : m_deadline(deadline)
    {
    }

    bool await_ready() const noexcept
    {
        return false;
    }
    bool await_suspend(std::coroutine_handle<> passed)
    {
        const auto waiting = suspending(passed);
        if (token().isCancelled())
            return false;
        if (m_deadline <= monotonicNow()) {
            m_fullTime = true;
            return false;
        }
        m_waiting = waiting;
        m_timer = std::make_unique<QTimer>();
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer.get(), &QTimer::timeout, m_timer.get(), [this] {
            timedOut();
        });
        arm();
        m_onCancel = token().onCancel([this] {
            m_timer.reset();
            m_waiting.resume();
        });
        return true;
    }
    bool await_resume() const noexcept
    {
        return m_fullTime;
    }

private:
    void arm()
    {
        constexpr auto perMillisecond = Duration::perSecond / 1000;
        const auto left = (m_deadline - monotonicNow()).attoseconds;
        const auto milliseconds = (left + perMillisecond - 1) / perMillisecond;
        m_timer->start(int(std::clamp<Attoseconds>(milliseconds, 1, std::numeric_limits<int>::max())));
    }

    void timedOut()
    {
        if (monotonicNow() < m_deadline) {
            arm();
            return;
        }
        m_fullTime = true;
        // Resuming ends the sleep and destroys this await with its timer, inside the timer's own signal: Qt
        // allows deleting the sender there, and nothing here runs after the resume.
        m_waiting.resume();
    }

    Duration m_deadline;
    bool m_fullTime = false;
    std::coroutine_handle<> m_waiting;
    std::unique_ptr<QTimer> m_timer;
    CancelRegistration m_onCancel;
};

} // namespace

Duration SystemClock::now() const
{
    return monotonicNow();
}

Task<bool> SystemClock::sleep(Duration duration)
{
    co_return co_await TimerSleep(monotonicNow() + duration);
}

Clock &systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace zavelo
