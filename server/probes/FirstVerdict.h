#pragma once

#include "core/async/Task.h"

#include <coroutine>
#include <functional>
#include <optional>

namespace zavelo
{

/// A probe's answer to one observation: true, false, or none (keep watching).
using Verdict = std::optional<bool>;

/// `const bool answer = co_await FirstVerdict(start, stop, whenCancelled);` starts a watch and suspends until
/// it reports true or false. `start` gets the function to report through and may report before it returns;
/// `stop` ends the watch, at the first verdict or when the awaiting task is cancelled; a cancelled task answers
/// `whenCancelled`, or false when that is none. Later reports are ignored.
class FirstVerdict : public detail::BoundAwaiter
{
public:
    using Report = std::function<void(Verdict)>;

    FirstVerdict(std::function<void(Report)> start, std::function<void()> stop, Verdict whenCancelled);

    bool await_ready() const noexcept
    {
        return false;
    }
    bool await_suspend(std::coroutine_handle<> passed);
    bool await_resume() const
    {
        return *m_verdict;
    }

private:
    void settle(Verdict verdict);

    std::function<void(Report)> m_start;
    std::function<void()> m_stop;
    Verdict m_whenCancelled;
    Verdict m_verdict;
    bool m_suspended = false;
    std::coroutine_handle<> m_waiting;
    CancelRegistration m_onCancel;
};

} // namespace zavelo
