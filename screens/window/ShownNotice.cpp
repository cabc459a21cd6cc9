/*
 * Passes a notice layer's events on to the browse model and remembers the ID of the notice last
 * recorded. record() has to run while that notice is current, so that closedFromOutside() can
 * later hand its ID back for comparison. The model is held by a QPointer, which turns null when
 * the model is destroyed; the calls then skip it.
 */
#include "screens/window/ShownNotice.h"

#include "screens/browse/BrowseCovers.h"
#include "screens/browse/NoticeCentre.h"

namespace zavelo
{

BrowseModel *ShownNotice::browse() const
{
    return m_browse;
}

void ShownNotice::setBrowse(BrowseModel *browse)
{
    if (m_browse == browse)
        return;
    m_browse = browse;
    Q_EMIT browseChanged();
}

bool ShownNotice::overAccount() const
{
    return m_overAccount;
}

void ShownNotice::setOverAccount(bool overAccount)
{
    if (m_overAccount == overAccount)
        return;
    m_overAccount = overAccount;
    Q_EMIT overAccountChanged();
}

void ShownNotice::record()
{
    if (m_browse)
        m_shown = m_browse->notices().noticeID();
}

void ShownNotice::closedFromOutside()
{
    // With nothing recorded, an invalid QVariant goes to the model in place of an ID.
    if (m_browse)
        m_browse->dismissNoticeIfCurrent(m_overAccount, m_shown ? QVariant(*m_shown) : QVariant());
    m_shown.reset();
}

void ShownNotice::coverGone()
{
    if (m_browse)
        m_browse->covers().coverGone(BrowseCover::notice);
}

} // namespace zavelo
