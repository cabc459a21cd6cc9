#pragma once

#include "server/probes/DevicePathMonitor.h"

#include <QNetworkInformation>
#include <QObject>

namespace zavelo
{

/// The device path over QNetworkInformation. Without a backend (no NetworkManager), nothing is known to restrict
/// the network: one satisfied path that names no interface, which counts as unrestricted.
class SystemDevicePathMonitor final : public DevicePathMonitor
{
public:
    SystemDevicePathMonitor();

    static std::unique_ptr<DevicePathMonitor> make();

    AsyncStream<DevicePath> paths() override;

    /// The path the backend reports now, for a caller that must know it before anything watches (the transfer
    /// sessions start with it).
    static DevicePath currentPath();

    /// What the backend's readings mean as a path. A metered network is treated as cellular alone, whatever
    /// carries it (a phone's hotspot over Wi-Fi costs the same as the phone's own data); unknown reachability
    /// restricts nothing.
    static DevicePath
    pathOf(QNetworkInformation::Reachability reachability, QNetworkInformation::TransportMedium medium, bool metered);

private:
    void report();

    AsyncStream<DevicePath>::Continuation m_paths;
    /// Receives the backend's signals; gone with this monitor.
    QObject m_receiver;
};

} // namespace zavelo
