/*
 * Gives the television sidebar its entries and the current one, and sends a choice back to the
 * browse navigator. Nothing is cached: each getter works out its answer from the browse model's
 * present state, and entriesChanged tells readers to ask again. Without a browse model the list
 * and the current entry are empty, both flags are false and select() does nothing.
 */
#include "screens/window/TelevisionSidebarEntries.h"

#include "screens/browse/BrowseNavigator.h"
#include "screens/home/HomeModel.h"
#include "screens/window/TelevisionSidebar.h"

namespace zavelo
{

BrowseModel *TelevisionSidebarEntries::browse() const
{
    return m_browse;
}

void TelevisionSidebarEntries::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    if (m_browse) {
        disconnect(m_browse, nullptr, this, nullptr);
        disconnect(&m_browse->navigator(), nullptr, this, nullptr);
    }
    m_browse = browse;
    if (m_browse) {
        // entries() reads the current destination, the library destinations and the home model's
        // libraries, so a change in any of the three has to raise entriesChanged.
        connect(&m_browse->navigator(),
                &BrowseNavigator::destinationChanged,
                this,
                &TelevisionSidebarEntries::entriesChanged);
        connect(m_browse, &BrowseModel::destinationsChanged, this, &TelevisionSidebarEntries::entriesChanged);
        connect(m_browse->homeModel(), &HomeModel::librariesChanged, this, &TelevisionSidebarEntries::entriesChanged);
    }
    Q_EMIT browseChanged();
    // A different model can mean different entries at once, and setting none empties them, so
    // readers are told without waiting for one of the model's own signals.
    Q_EMIT entriesChanged();
}

QList<ui::LibraryDestination> TelevisionSidebarEntries::entries() const
{
    if (!m_browse)
        return {};
    return TelevisionSidebar::entries(m_browse->libraryDestinations(),
                                      m_browse->homeModel()->libraries(),
                                      m_browse->navigator().destination());
}

QString TelevisionSidebarEntries::current() const
{
    return m_browse ? TelevisionSidebar::entryOf(m_browse->navigator().destination()) : QString();
}

bool TelevisionSidebarEntries::atHome() const
{
    return m_browse && m_browse->navigator().destination() == Destination::home();
}

bool TelevisionSidebarEntries::atLiveTV() const
{
    return m_browse && m_browse->navigator().destination() == Destination::liveTV();
}

void TelevisionSidebarEntries::select(const QString &entry)
{
    if (m_browse)
        m_browse->navigator().select(TelevisionSidebar::destinationOf(entry));
}

} // namespace zavelo
