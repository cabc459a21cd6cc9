/*
 * Waits for network paths and passes on the class of each.
 */
#include "platform/downloads/NetworkPathLoop.h"

namespace zavelo
{

Task<> watchNetworkPath(QPointer<QObject> engine,
                        std::function<void(DownloadNetwork)> tell,
                        DevicePathMonitorFactory makeMonitor)
{
    // Kept in the coroutine frame, so the monitor lives while its stream is read.
    const auto monitor = makeMonitor();
    const auto paths = monitor->paths();
    for (;;) {
        const auto path = co_await paths.next();
        if (!path || !engine)
            co_return;
        tell(classifyDownloadNetwork(path->satisfied, path->usesWiFi, path->usesWiredEthernet, path->usesCellular));
    }
}

} // namespace zavelo
