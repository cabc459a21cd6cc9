#pragma once

#include <functional>
#include <memory>

namespace zavelo
{

/// The system's watch over the device's network, as NetworkPath asks it.
class PathMonitor
{
public:
    /// Whether the device has no usable network at all.
    using UpdateHandler = std::function<void(bool unavailable)>;

    virtual ~PathMonitor() = default;

    /// Starts watching; `onUpdate` gets the current state as soon as it is known (possibly before this
    /// returns), then every change.
    virtual void start(UpdateHandler onUpdate) = 0;
    /// Stops watching; no update follows. Cancelling again does nothing.
    virtual void cancel() = 0;
};

using PathMonitorFactory = std::function<std::unique_ptr<PathMonitor>()>;

} // namespace zavelo
