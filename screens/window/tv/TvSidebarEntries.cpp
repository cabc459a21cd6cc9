/*
 * Presents the browse model to QML as sidebar entries and hands an activated entry back to the
 * navigator as a destination. Nothing is cached: the getters read the model anew, and
 * `entriesChanged` alone announces all the values derived from it. Without a model they give empty
 * or false, and a selection does nothing.
 */
#include "screens/window/tv/TvSidebarEntries.h"

#include "screens/browse/BrowseHold.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/home/HomeModel.h"
#include "screens/window/tv/TvSidebar.h"

namespace zavelo
{

BrowseModel *TvSidebarEntries::browse() const
{
    return m_browse;
}

void TvSidebarEntries::setBrowse(BrowseModel *browse)
{
    // Connecting twice to one model would emit twice per change; a false result leaves before
    // that.
    if (!holdBrowse(m_browse, browse, this))
        return;
    if (m_browse) {
        connect(&m_browse->navigator(),
                &BrowseNavigator::destinationChanged,
                this,
                &TvSidebarEntries::entriesChanged);
        connect(m_browse, &BrowseModel::destinationsChanged, this, &TvSidebarEntries::entriesChanged);
        connect(m_browse->homeModel(), &HomeModel::librariesChanged, this, &TvSidebarEntries::entriesChanged);
    }
    // Both signals go out for a null model too, so bindings drop the previous model's entries.
    Q_EMIT browseChanged();
    Q_EMIT entriesChanged();
}

QList<ui::LibraryDestination> TvSidebarEntries::entries() const
{
    if (!m_browse)
        return {};
    return TvSidebar::entries(m_browse->libraryDestinations(),
                                      m_browse->homeModel()->libraries(),
                                      m_browse->navigator().destination());
}

QString TvSidebarEntries::current() const
{
    return m_browse ? TvSidebar::entryOf(m_browse->navigator().destination()) : QString();
}

bool TvSidebarEntries::atHome() const
{
    return m_browse && m_browse->navigator().destination() == Destination::home();
}

bool TvSidebarEntries::atLiveTV() const
{
    return m_browse && m_browse->navigator().destination() == Destination::liveTV();
}

void TvSidebarEntries::select(const QString &entry)
{
    if (m_browse)
        m_browse->navigator().select(TvSidebar::destinationOf(entry));
}

} // namespace zavelo
