#pragma once

#include "server/probes/NetworkMonitor.h"

#include <QNetworkInformation>
#include <QObject>

namespace zavelo
{

/// The network status over QNetworkInformation. Without a backend (no NetworkManager), nothing is known to restrict
/// the network: one reachable status that names no transport medium, which counts as unrestricted.
class SystemNetworkMonitor final : public NetworkMonitor
{
public:
    SystemNetworkMonitor();

    static std::unique_ptr<NetworkMonitor> make();

    AsyncStream<NetworkStatus> statuses() override;

    /// The status the backend reports now, for a caller that must know it before anything watches (the transfer
    /// sessions start with it).
    static NetworkStatus currentStatus();

    /// What the backend's readings mean as a status. A metered network is treated as cellular alone, whatever
    /// carries it (a phone's hotspot over Wi-Fi costs the same as the phone's own data); unknown reachability
    /// restricts nothing.
    static NetworkStatus
    statusOf(QNetworkInformation::Reachability reachability, QNetworkInformation::TransportMedium medium, bool metered);

private:
    void report();

    AsyncStream<NetworkStatus>::Continuation m_statuses;
    /// Receives the backend's signals; gone with this monitor.
    QObject m_receiver;
};

} // namespace zavelo
