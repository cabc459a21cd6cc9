/*
 * Races a yes-or-no task against a timer task in one group and takes whichever result arrives
 * first.
 */
#include "server/probes/AnswerWithin.h"

#include "core/async/TaskGroup.h"

namespace zavelo
{

namespace
{

Task<bool> falseAfter(Clock &clock, Duration limit)
{
    const bool slept = co_await clock.sleep(limit);
    Q_UNUSED(slept);
    co_return false;
}

} // namespace

Task<bool> answerWithin(Clock &clock, Duration limit, Task<bool> answer)
{
    TaskGroup<bool> race;
    race.add(std::move(answer));
    race.add(falseAfter(clock, limit));
    const auto first = co_await race.next();
    // A race that yields no result also counts as false.
    co_return first.value_or(false);
}

} // namespace zavelo
