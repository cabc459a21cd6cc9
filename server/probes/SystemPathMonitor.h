#pragma once

#include "server/probes/PathMonitor.h"

#include <QObject>

namespace zavelo
{

/// The path monitor over QNetworkInformation's reachability: unavailable when it is Disconnected. Without a
/// backend (no NetworkManager), or one that cannot tell reachability, nothing is known to restrict the network
/// and the answer is "available" at once.
class SystemPathMonitor final : public PathMonitor
{
public:
    static std::unique_ptr<PathMonitor> make();

    void start(UpdateHandler onUpdate) override;
    void cancel() override;

private:
    /// Receives the backend's signals; gone with this monitor.
    std::unique_ptr<QObject> m_receiver;
};

} // namespace zavelo
