/*
 * Feeds a stream of device paths from Qt's network information. The constructor connects three
 * change signals to report(), which reads all values afresh through currentPath(), converts them
 * with pathOf() and yields the result to the stream that paths() hands out.
 */
#include "server/probes/SystemDevicePathMonitor.h"

namespace zavelo
{

namespace
{

const QNetworkInformation *loadedInformation()
{
    if (const auto *information = QNetworkInformation::instance())
        return information;
    // instance() is null until a backend has been loaded; after that, the check above returns it.
    if (!QNetworkInformation::loadDefaultBackend())
        return nullptr;
    return QNetworkInformation::instance();
}

} // namespace

SystemDevicePathMonitor::SystemDevicePathMonitor()
{
    if (const auto *information = loadedInformation()) {
        const auto changed = [this] {
            report();
        };
        // m_receiver is the context object. Declared last, it is destroyed first, which cuts these
        // connections before m_paths goes.
        QObject::connect(information, &QNetworkInformation::reachabilityChanged, &m_receiver, changed);
        QObject::connect(information, &QNetworkInformation::transportMediumChanged, &m_receiver, changed);
        QObject::connect(information, &QNetworkInformation::isMeteredChanged, &m_receiver, changed);
    }
    // Yields a first path without waiting for a signal, even when no backend loads.
    report();
}

std::unique_ptr<DevicePathMonitor> SystemDevicePathMonitor::make()
{
    return std::make_unique<SystemDevicePathMonitor>();
}

AsyncStream<DevicePath> SystemDevicePathMonitor::paths()
{
    return m_paths.stream();
}

DevicePath SystemDevicePathMonitor::pathOf(QNetworkInformation::Reachability reachability,
                                           QNetworkInformation::TransportMedium medium,
                                           bool metered)
{
    using Medium = QNetworkInformation::TransportMedium;
    if (reachability == QNetworkInformation::Reachability::Disconnected)
        return {};
    if (metered)
        return {true, false, false, true};
    // An unknown medium matches none of the three, leaving a satisfied path without an interface.
    return {true, medium == Medium::WiFi, medium == Medium::Ethernet, medium == Medium::Cellular};
}

DevicePath SystemDevicePathMonitor::currentPath()
{
    const auto *information = loadedInformation();
    if (!information)
        return pathOf(QNetworkInformation::Reachability::Unknown, QNetworkInformation::TransportMedium::Unknown, false);
    // A backend that cannot tell a reading answers its neutral value (Unknown, not metered).
    return pathOf(information->reachability(), information->transportMedium(), information->isMetered());
}

void SystemDevicePathMonitor::report()
{
    m_paths.yield(currentPath());
}

} // namespace zavelo
