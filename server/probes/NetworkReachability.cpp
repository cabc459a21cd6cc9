#include "server/probes/NetworkReachability.h"

#include "server/probes/AnswerWithin.h"

namespace zavelo::NetworkReachability
{

namespace
{

/// The monitor goes with the answer (or with the cancelling deadline), and the system stops watching.
Task<bool> firstStatus(std::unique_ptr<NetworkMonitor> monitor)
{
    const auto statuses = monitor->statuses();
    const auto status = co_await statuses.next();
    co_return status && !status->reachable;
}

} // namespace

Task<bool> isUnavailable(Clock &clock, double within, NetworkMonitorFactory makeMonitor)
{
    // Also refuses NaN.
    if (!(within > 0))
        co_return false;
    // Joined, not awaited: the caller's cancellation does not reach the monitor or the deadline.
    const bool unavailable =
        co_await answerWithin(clock, Duration::fromSeconds(within), firstStatus(makeMonitor())).join();
    co_return unavailable;
}

} // namespace zavelo::NetworkReachability
