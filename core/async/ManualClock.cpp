/*
 * Keeps virtual time in m_now and parks each pending sleep in a multimap under its absolute
 * deadline. The map holds bare pointers to awaiters that live in coroutine frames. So advance(),
 * cancellation and the destructor each take an entry out before resuming its coroutine, which may
 * destroy the awaiter or change the map.
 */
#include "core/async/ManualClock.h"

#include <algorithm>

namespace zavelo
{

/// The await inside one sleep: listed with the clock under its deadline until it is woken or cancelled.
class ManualClock::Sleeper : public detail::BoundAwaiter
{
public:
    Sleeper(ManualClock &clock, Duration deadline)
        : m_clock(clock)
        , m_deadline(deadline)
    {
    }

    bool await_ready() const noexcept
    {
        return false;
    }
    bool await_suspend(std::coroutine_handle<> passed)
    {
        const auto waiting = suspending(passed);
        // Checked before the deadline, so even a zero-length sleep answers false in a cancelled
        // task.
        if (token().isCancelled())
            return false;
        if (m_deadline <= m_clock.m_now) {
            m_fullTime = true;
            return false;
        }
        m_waiting = waiting;
        m_entry = m_clock.m_sleepers.emplace(m_deadline, this);
        m_onCancel = token().onCancel([this] {
            m_clock.m_sleepers.erase(m_entry);
            m_waiting.resume();
        });
        return true;
    }
    bool await_resume() const noexcept
    {
        return m_fullTime;
    }

    /// Called once the clock has taken this sleeper off its list.
    void wake(bool fullTime)
    {
        m_fullTime = fullTime;
        // Resuming can destroy this object, so no member may be touched afterwards.
        m_waiting.resume();
    }

private:
    ManualClock &m_clock;
    Duration m_deadline;
    bool m_fullTime = false;
    std::coroutine_handle<> m_waiting;
    std::multimap<Duration, Sleeper *>::iterator m_entry;
    CancelRegistration m_onCancel;
};

ManualClock::~ManualClock()
{
    while (!m_sleepers.empty()) {
        const auto sleeper = m_sleepers.begin()->second;
        m_sleepers.erase(m_sleepers.begin());
        sleeper->wake(false);
    }
}

Duration ManualClock::now() const
{
    return m_now;
}

Task<bool> ManualClock::sleep(Duration duration)
{
    // The task starts at once, which fixes the deadline at the call, not at the co_await.
    co_return co_await Sleeper(*this, m_now + duration);
}

void ManualClock::advance(Duration by)
{
    Q_ASSERT(by >= Duration());
    const auto target = m_now + by;
    while (!m_sleepers.empty() && m_sleepers.begin()->first <= target) {
        const auto [deadline, sleeper] = *m_sleepers.begin();
        m_sleepers.erase(m_sleepers.begin());
        m_now = std::max(m_now, deadline);
        sleeper->wake(true);
    }
    // A woken coroutine may itself call advance(): from 0, advance(20) wakes a sleeper at 10 that
    // advances by 50, and time stays at 60.
    m_now = std::max(m_now, target);
}

} // namespace zavelo
