#include "server/probes/FirstVerdict.h"

namespace zavelo
{

FirstVerdict::FirstVerdict(std::function<void(Report)> start, std::function<void()> stop, Verdict whenCancelled)
    : m_start(std::move(start))
    , m_stop(std::move(stop))
    , m_whenCancelled(whenCancelled)
{
}

bool FirstVerdict::await_suspend(std::coroutine_handle<> passed)
{
    m_waiting = suspending(passed);
    m_start([this](Verdict verdict) {
        settle(verdict);
    });
    if (!m_verdict) {
        // Runs at once when the task is already cancelled.
        m_onCancel = token().onCancel([this] {
            settle(m_whenCancelled.value_or(false));
        });
    }
    m_suspended = !m_verdict;
    return m_suspended;
}

void FirstVerdict::settle(Verdict verdict)
{
    if (!verdict || m_verdict)
        return;
    m_verdict = verdict;
    m_stop();
    // Resuming ends this await: nothing here runs after it.
    if (m_suspended)
        m_waiting.resume();
}

} // namespace zavelo
