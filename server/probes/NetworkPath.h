#pragma once

#include "core/async/Clock.h"
#include "core/async/Task.h"
#include "server/probes/DevicePathMonitor.h"
#include "server/probes/SystemDevicePathMonitor.h"

/// Whether the device has a usable network, asked once of the system's path monitor.
namespace zavelo::NetworkPath
{

/// Whether the monitor's first path says the device has no usable network; false when `within` is not above 0
/// (without a monitor) or no path comes within `within` seconds on `clock`. A cancelled caller still waits for the
/// path or the deadline.
Task<bool>
isUnavailable(Clock &clock, double within, DevicePathMonitorFactory makeMonitor = SystemDevicePathMonitor::make);

} // namespace zavelo::NetworkPath
