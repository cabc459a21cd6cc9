#pragma once

#include "core/async/AsyncStream.h"

#include <functional>
#include <memory>

namespace zavelo
{

/// The device's network: whether any path is usable (what a failed request needs to know), and over which kinds of
/// interface (what the download engine weighs).
struct DevicePath {
    bool satisfied = false;
    bool usesWiFi = false;
    bool usesWiredEthernet = false;
    bool usesCellular = false;

    friend bool operator==(const DevicePath &, const DevicePath &) = default;
};

/// A watch over the device's network. Main thread.
class DevicePathMonitor
{
public:
    virtual ~DevicePathMonitor() = default;

    /// The current path as soon as it is known, then every update, also one that changes nothing the engine
    /// cares about. The stream ends when the monitor is destroyed.
    virtual AsyncStream<DevicePath> paths() = 0;
};

using DevicePathMonitorFactory = std::function<std::unique_ptr<DevicePathMonitor>()>;

} // namespace zavelo
