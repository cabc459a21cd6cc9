#include "server/probes/NetworkPath.h"

#include "server/probes/AnswerWithin.h"
#include "server/probes/FirstVerdict.h"

namespace zavelo::NetworkPath
{

namespace
{

Task<bool> firstUpdate(std::unique_ptr<PathMonitor> monitor)
{
    const bool unavailable = co_await FirstVerdict(
        [&](const FirstVerdict::Report &report) {
            monitor->start([report](bool update) {
                report(update);
            });
        },
        [&] {
            monitor->cancel();
        },
        false);
    co_return unavailable;
}

} // namespace

Task<bool> isUnavailable(Clock &clock, double within, PathMonitorFactory makeMonitor)
{
    // Also refuses NaN.
    if (!(within > 0))
        co_return false;
    // Joined, not awaited: the caller's cancellation does not reach the monitor or the deadline.
    const bool unavailable =
        co_await answerWithin(clock, Duration::fromSeconds(within), firstUpdate(makeMonitor())).join();
    co_return unavailable;
}

} // namespace zavelo::NetworkPath
