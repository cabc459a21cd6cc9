#pragma once

#include "core/Duration.h"
#include "core/Result.h"
#include "core/ZaveloError.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "core/async/TaskGroup.h"

#include <optional>
#include <utility>

namespace zavelo
{

/// Bounds the wait for a slow operation by a deadline on an injected clock. The clock must outlive the
/// returned task.
namespace NextEpisodeWait
{

inline constexpr Duration deadline = Duration::seconds(10);

/// The operation's value, or none when the deadline came first.
template<class T>
struct Answer {
    std::optional<T> value;

    bool timedOut() const
    {
        return !value;
    }
};

namespace detail
{

template<class T>
Task<Answer<T>> answerOf(Task<T> operation)
{
    auto value = co_await operation;
    co_return Answer<T>{std::move(value)};
}

template<class T>
Task<Answer<T>> timeoutAfter(Duration deadline, Clock &clock)
{
    // A cancelled sleep times out too: the race is over either way.
    const bool slept = co_await clock.sleep(deadline);
    Q_UNUSED(slept);
    co_return Answer<T>{};
}

} // namespace detail

/// Races `operation` against a sleep of `deadline` on `clock`: the first to finish answers and the other is
/// cancelled. The loser is not awaited: an operation that ignores its cancellation runs on detached and its
/// value is dropped, so the deadline holds.
template<class T>
Task<Answer<T>> race(Duration deadline, Clock &clock, Task<T> operation)
{
    TaskGroup<Answer<T>> group;
    group.add(detail::answerOf(std::move(operation)));
    group.add(detail::timeoutAfter<T>(deadline, clock));
    auto first = co_await group.next();
    group.cancelAll();
    if (!first)
        co_return Answer<T>{};
    co_return std::move(*first);
}

/// Awaits `operation`; when `bounded`, within `deadline`, failing with `unreachable` when it passes.
template<class T>
Task<Result<T>> run(bool bounded, Duration deadline, Clock &clock, Task<Result<T>> operation)
{
    if (!bounded) {
        auto result = co_await operation;
        co_return result;
    }
    auto racing = race(deadline, clock, std::move(operation));
    auto answer = co_await racing;
    if (answer.timedOut())
        co_return ZaveloError::unreachable();
    co_return std::move(*answer.value);
}

} // namespace NextEpisodeWait

} // namespace zavelo
