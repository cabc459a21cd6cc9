#include "screens/browse/DestinationRoutes.h"

#include "screens/browse/BrowseHold.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/StackChange.h"

namespace zavelo
{

DestinationRoutes::DestinationRoutes(QObject *parent)
    : QObject(parent)
{
}

BrowseModel *DestinationRoutes::browse() const
{
    return m_browse;
}

void DestinationRoutes::setBrowse(BrowseModel *browse)
{
    if (!holdBrowse(m_browse, browse, this))
        return;
    if (m_browse)
        connect(&m_browse->navigator(), &BrowseNavigator::pathsChanged, this, &DestinationRoutes::follow);
    Q_EMIT browseChanged();
    follow();
}

DestinationForm DestinationRoutes::destination() const
{
    return {m_destination};
}

void DestinationRoutes::setDestination(const DestinationForm &destination)
{
    if (m_destination == destination.value)
        return;
    m_destination = destination.value;
    Q_EMIT destinationChanged();
    follow();
}

int DestinationRoutes::depth() const
{
    return int(m_shown.size());
}

void DestinationRoutes::pop()
{
    if (m_browse && !m_shown.isEmpty())
        m_browse->navigator().setPath(m_shown.first(m_shown.size() - 1), m_destination);
}

void DestinationRoutes::start()
{
    m_started = true;
    follow();
}

void DestinationRoutes::follow()
{
    // Before the stack is complete a change would reach pages that are not there yet.
    if (!m_started)
        return;
    const auto wanted = m_browse ? m_browse->navigator().routes(m_destination) : RouteStack();
    const auto change = stackChange(m_shown, wanted);
    if (change.keep == m_shown.size() && change.push.isEmpty())
        return;
    m_shown = wanted;
    QVariantList push;
    for (const auto &route : change.push)
        push.append(QVariant::fromValue(route));
    Q_EMIT followed(int(change.keep), push);
}

} // namespace zavelo
