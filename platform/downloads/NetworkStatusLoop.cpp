/*
 * Waits for network statuses and passes on the class of each.
 */
#include "platform/downloads/NetworkStatusLoop.h"

namespace zavelo
{

Task<> watchNetworkStatus(QPointer<QObject> engine,
                          std::function<void(DownloadNetwork)> tell,
                          NetworkMonitorFactory makeMonitor)
{
    // Kept in the coroutine frame, so the monitor lives while its stream is read.
    const auto monitor = makeMonitor();
    const auto statuses = monitor->statuses();
    for (;;) {
        const auto status = co_await statuses.next();
        if (!status || !engine)
            co_return;
        tell(classifyDownloadNetwork(status->reachable, status->overWiFi, status->overEthernet, status->overCellular));
    }
}

} // namespace zavelo
