#include "server/probes/NetworkPath.h"

#include "server/probes/AnswerWithin.h"

namespace zavelo::NetworkPath
{

namespace
{

/// The monitor goes with the answer (or with the cancelling deadline), and the system stops watching.
Task<bool> firstPath(std::unique_ptr<DevicePathMonitor> monitor)
{
    const auto paths = monitor->paths();
    const auto path = co_await paths.next();
    co_return path && !path->satisfied;
}

} // namespace

Task<bool> isUnavailable(Clock &clock, double within, DevicePathMonitorFactory makeMonitor)
{
    // Also refuses NaN.
    if (!(within > 0))
        co_return false;
    // Joined, not awaited: the caller's cancellation does not reach the monitor or the deadline.
    const bool unavailable =
        co_await answerWithin(clock, Duration::fromSeconds(within), firstPath(makeMonitor())).join();
    co_return unavailable;
}

} // namespace zavelo::NetworkPath
