/*
 * Tells the handler whether the network is unavailable, passing true only for Disconnected. A
 * known reachability is answered once, inside start(), with nothing left connected; only an
 * Unknown one leaves a subscription, which cancel() ends.
 */
#include "server/probes/SystemPathMonitor.h"

#include <QNetworkInformation>

namespace zavelo
{

std::unique_ptr<PathMonitor> SystemPathMonitor::make()
{
    return std::make_unique<SystemPathMonitor>();
}

void SystemPathMonitor::start(UpdateHandler onUpdate)
{
    const auto *information = QNetworkInformation::instance();
    // instance() stays null until a backend is loaded, so it is asked again after loading.
    if (!information && QNetworkInformation::loadDefaultBackend())
        information = QNetworkInformation::instance();
    if (!information || !information->supports(QNetworkInformation::Feature::Reachability)) {
        onUpdate(false);
        return;
    }
    const auto reachability = information->reachability();
    if (reachability != QNetworkInformation::Reachability::Unknown) {
        onUpdate(reachability == QNetworkInformation::Reachability::Disconnected);
        return;
    }
    // Unknown gives no answer yet: the handler first runs at the next change, then at each later
    // one until the receiver goes.
    m_receiver = std::make_unique<QObject>();
    QObject::connect(information,
                     &QNetworkInformation::reachabilityChanged,
                     m_receiver.get(),
                     [onUpdate = std::move(onUpdate)](QNetworkInformation::Reachability changed) {
                         onUpdate(changed == QNetworkInformation::Reachability::Disconnected);
                     });
}

void SystemPathMonitor::cancel()
{
    m_receiver.reset();
}

} // namespace zavelo
