#pragma once

#include "core/async/AsyncStream.h"

#include <functional>
#include <memory>

namespace zavelo
{

/// The device's network in QNetworkInformation's terms: whether it is reachable (what a failed request needs to
/// know), and over which transport media (what the download engine weighs).
struct NetworkStatus {
    bool reachable = false;
    bool overWiFi = false;
    bool overEthernet = false;
    bool overCellular = false;

    friend bool operator==(const NetworkStatus &, const NetworkStatus &) = default;
};

/// A watch over the device's network. Main thread.
class NetworkMonitor
{
public:
    virtual ~NetworkMonitor() = default;

    /// The current status as soon as it is known, then every update, also one that changes nothing the engine
    /// cares about. The stream ends when the monitor is destroyed.
    virtual AsyncStream<NetworkStatus> statuses() = 0;
};

using NetworkMonitorFactory = std::function<std::unique_ptr<NetworkMonitor>()>;

} // namespace zavelo
