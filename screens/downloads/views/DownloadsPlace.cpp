#include "screens/downloads/views/DownloadsPlace.h"

#include "screens/browse/BrowseNavigator.h"

namespace zavelo
{

BrowseModel *DownloadsPlace::browse() const
{
    return m_browse;
}

void DownloadsPlace::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    m_browse = browse;
    Q_EMIT browseChanged();
}

DownloadsModel *DownloadsPlace::downloads() const
{
    return m_browse ? qobject_cast<DownloadsModel *>(m_browse->navigator().downloads()) : nullptr;
}

void DownloadsPlace::appeared()
{
    // The browse model drops an answer that a later probe has overtaken, so a page shown again needs no guard.
    if (m_browse)
        std::ignore = m_browse->probeServer();
}

void DownloadsPlace::push(const QVariant &route)
{
    if (m_browse && route.canConvert<Route>())
        m_browse->navigator().push(route.value<Route>(), Destination::downloads());
}

} // namespace zavelo
