#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "server/probes/PathMonitor.h"
#include "server/probes/SystemPathMonitor.h"

/// Whether the device has a usable network, asked once of the system's path monitor.
namespace zavelo::NetworkPath
{

/// Whether the monitor's first update says the device has no usable network; false when `within` is not above
/// 0 (without a monitor) or no update comes within `within` seconds on `clock`. A cancelled caller still waits
/// for the update or the deadline.
Task<bool> isUnavailable(Clock &clock, double within, PathMonitorFactory makeMonitor = SystemPathMonitor::make);

} // namespace zavelo::NetworkPath
