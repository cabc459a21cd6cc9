#include "playback/DeadlineRace.h"

#include "core/async/TaskGroup.h"

namespace zavelo
{

namespace
{

Task<bool> completed(Task<> operation)
{
    // Awaited with the link, so cancelling this child cancels the operation.
    co_await operation;
    co_return true;
}

Task<bool> deadline(Clock &clock, Duration within)
{
    const bool slept = co_await clock.sleep(within);
    Q_UNUSED(slept);
    co_return false;
}

Task<bool> race(Duration within, Clock &clock, Task<> operation)
{
    TaskGroup<bool> group;
    // The operation goes first: one that has already completed wins even against a deadline of zero.
    group.add(completed(std::move(operation)));
    group.add(deadline(clock, within));
    const auto first = co_await group.next();
    // Leaving the scope cancels the loser.
    co_return first.value_or(false);
}

} // namespace

Task<bool> finishes(Duration within, Clock &clock, Task<> operation)
{
    // Joined, not awaited: the caller's cancellation must not reach the race.
    const auto decided = race(within, clock, std::move(operation));
    const bool finished = co_await decided.join();
    co_return finished;
}

} // namespace zavelo
