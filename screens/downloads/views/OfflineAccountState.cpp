/*
 * Forwards the sheet's visibility to the downloads model and keeps locally whether a sign-out was
 * chosen. A sign-out takes two steps: chooseSignOut notes the choice and hides the sheet, then
 * closed turns that note into signOutRequested.
 */
#include "screens/downloads/views/OfflineAccountState.h"

#include "core/HoldSource.h"

namespace zavelo
{

OfflineAccountState::~OfflineAccountState()
{
    // Nothing may hear from an object on its way out.
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    // The flag lives in the model, which may outlive this object, so without this the sheet would
    // still count as shown.
    setShown(false);
}

DownloadsModel *OfflineAccountState::downloads() const
{
    return m_downloads;
}

void OfflineAccountState::setDownloads(DownloadsModel *downloads)
{
    if (!holdSource(m_downloads, downloads, this))
        return;
    if (m_downloads)
        connect(m_downloads, &DownloadsModel::offlineAccountShownChanged, this, &OfflineAccountState::shownChanged);
    Q_EMIT downloadsChanged();
    // The new model may hold a different flag, so shown is announced along with the model itself.
    Q_EMIT shownChanged();
}

bool OfflineAccountState::offersSignOut() const
{
    return m_offersSignOut;
}

void OfflineAccountState::setOffersSignOut(bool offers)
{
    if (m_offersSignOut == offers)
        return;
    m_offersSignOut = offers;
    Q_EMIT offersSignOutChanged();
}

bool OfflineAccountState::shown() const
{
    return m_downloads && m_downloads->offlineAccountShown();
}

void OfflineAccountState::open()
{
    setShown(true);
}

void OfflineAccountState::done()
{
    setShown(false);
}

void OfflineAccountState::chooseSignOut()
{
    m_signOutPending = true;
    setShown(false);
}

void OfflineAccountState::closed()
{
    setShown(false);
    if (!m_signOutPending)
        return;
    // The choice is used up before the signal goes out, so a second call cannot ask again, and it
    // is dropped even when no sign-out is offered.
    m_signOutPending = false;
    if (m_offersSignOut)
        Q_EMIT signOutRequested();
}

void OfflineAccountState::setShown(bool shown)
{
    if (m_downloads)
        m_downloads->setOfflineAccountShown(shown);
}

} // namespace zavelo
