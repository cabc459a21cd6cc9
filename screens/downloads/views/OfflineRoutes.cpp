/*
 * Turns changes of the model's path into followed signals by comparing it with m_shown, the routes
 * last reported. push and pop touch only the path; the pages move when pathChanged leads back into
 * follow.
 */
#include "screens/downloads/views/OfflineRoutes.h"

#include "core/HoldSource.h"
#include "screens/browse/StackChange.h"

namespace zavelo
{

DownloadsModel *OfflineRoutes::downloads() const
{
    return m_downloads;
}

void OfflineRoutes::setDownloads(DownloadsModel *downloads)
{
    if (!holdSource(m_downloads, downloads, this))
        return;
    if (m_downloads)
        connect(m_downloads, &DownloadsModel::pathChanged, this, &OfflineRoutes::follow);
    Q_EMIT downloadsChanged();
    follow();
}

void OfflineRoutes::start()
{
    m_started = true;
    // m_shown is still empty here, so routes already in the path are reported now.
    follow();
}

void OfflineRoutes::push(const QVariant &route)
{
    if (!m_downloads || !route.canConvert<Route>())
        return;
    RouteStack path = m_downloads->path();
    path.append(route.value<Route>());
    m_downloads->setPath(std::move(path));
}

void OfflineRoutes::pop()
{
    if (m_downloads)
        m_downloads->removeLastRoute();
}

void OfflineRoutes::follow()
{
    // Before the stack is complete a change would reach pages that are not there yet.
    if (!m_started)
        return;
    const RouteStack wanted = m_downloads ? m_downloads->path() : RouteStack();
    const auto change = stackChange(m_shown, wanted);
    // With two routes shown, keep 2 and nothing to push means no difference, but keep 1 must still
    // go out because a page has to leave.
    if (change.keep == m_shown.size() && change.push.isEmpty())
        return;
    // Recorded before the signal, so a path change made by a listener is compared with the new
    // routes, not the old ones.
    m_shown = wanted;
    QVariantList push;
    for (const Route &route : change.push)
        push.append(QVariant::fromValue(route));
    Q_EMIT followed(int(change.keep), push);
}

} // namespace zavelo
