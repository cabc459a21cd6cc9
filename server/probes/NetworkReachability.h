#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "server/probes/NetworkMonitor.h"
#include "server/probes/SystemNetworkMonitor.h"

/// Whether the device has a usable network, asked once of the system's network monitor.
namespace zavelo::NetworkReachability
{

/// Whether the monitor's first status says the device has no usable network; false when `within` is not above 0
/// (without a monitor) or no status comes within `within` seconds on `clock`. A cancelled caller still waits for
/// the status or the deadline.
Task<bool> isUnavailable(Clock &clock, double within, NetworkMonitorFactory makeMonitor = SystemNetworkMonitor::make);

} // namespace zavelo::NetworkReachability
