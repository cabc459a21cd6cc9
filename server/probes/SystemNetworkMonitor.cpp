/*
 * Publishes the device's network status from QNetworkInformation as a stream. Each change signal,
 * whichever of the three it is, leads to report(), which takes a complete new reading with
 * currentStatus() and yields it, so one status never mixes old and new values. statusOf() holds
 * the mapping apart from the live backend.
 */
#include "server/probes/SystemNetworkMonitor.h"

namespace zavelo
{

namespace
{

const QNetworkInformation *loadedInformation()
{
    if (const auto *information = QNetworkInformation::instance())
        return information;
    // Loading can fail where the platform offers no backend; callers must handle the null pointer.
    if (!QNetworkInformation::loadDefaultBackend())
        return nullptr;
    return QNetworkInformation::instance();
}

} // namespace

SystemNetworkMonitor::SystemNetworkMonitor()
{
    if (const auto *information = loadedInformation()) {
        const auto changed = [this] {
            report();
        };
        // The lambda holds a bare `this`, so the connections must end with the monitor: m_receiver
        // as context sees to that.
        QObject::connect(information, &QNetworkInformation::reachabilityChanged, &m_receiver, changed);
        QObject::connect(information, &QNetworkInformation::transportMediumChanged, &m_receiver, changed);
        QObject::connect(information, &QNetworkInformation::isMeteredChanged, &m_receiver, changed);
    }
    report();
}

std::unique_ptr<NetworkMonitor> SystemNetworkMonitor::make()
{
    return std::make_unique<SystemNetworkMonitor>();
}

AsyncStream<NetworkStatus> SystemNetworkMonitor::statuses()
{
    return m_statuses.stream();
}

NetworkStatus SystemNetworkMonitor::statusOf(QNetworkInformation::Reachability reachability,
                                             QNetworkInformation::TransportMedium medium,
                                             bool metered)
{
    using Medium = QNetworkInformation::TransportMedium;
    // Only Disconnected counts as unreachable. Local or Site reachability passes, which is enough
    // for a server on the same network.
    if (reachability == QNetworkInformation::Reachability::Disconnected)
        return {};
    // Checked before the medium, so metered Wi-Fi reports cellular and not Wi-Fi.
    if (metered)
        return {true, false, false, true};
    return {true, medium == Medium::WiFi, medium == Medium::Ethernet, medium == Medium::Cellular};
}

NetworkStatus SystemNetworkMonitor::currentStatus()
{
    const auto *information = loadedInformation();
    // Without a backend the neutral readings give a reachable status with no medium set.
    if (!information)
        return statusOf(QNetworkInformation::Reachability::Unknown,
                        QNetworkInformation::TransportMedium::Unknown,
                        false);
    // A backend that cannot tell a reading answers its neutral value (Unknown, not metered).
    return statusOf(information->reachability(), information->transportMedium(), information->isMetered());
}

void SystemNetworkMonitor::report()
{
    m_statuses.yield(currentStatus());
}

} // namespace zavelo
