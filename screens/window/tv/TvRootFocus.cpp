/*
 * Tracks where focus stands on the television root: the focused sidebar entry, empty while focus
 * is elsewhere, a pending request for the content to take focus, and whether the content is
 * covered or the account holds focus. Sidebar moves go through moveSidebarFocus() and requests
 * through setWantsContentFocus(); both also adjust the drawer hold, which keeps the sidebar
 * collapsed although an entry has focus. contentHonoured() clears a request. Closing the account
 * overlay can start a timed release that finishes later as a coroutine.
 */
#include "screens/window/tv/TvRootFocus.h"

#include "core/async/SystemClock.h"

#include <QPointer>

#include <tuple>

namespace zavelo
{

namespace
{

} // namespace

TvRootFocus::TvRootFocus(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
}

TvRootFocus::~TvRootFocus() = default;

Duration TvRootFocus::accountHold()
{
    return Duration::milliseconds(400);
}

void TvRootFocus::setClock(Clock &clock)
{
    // Only the address is kept, so the clock has to outlive this object's use of it and any
    // release still waiting on it.
    m_clock = &clock;
}

QString TvRootFocus::sidebarFocus() const
{
    return m_sidebarFocus;
}

void TvRootFocus::setSidebarFocus(const QString &entry)
{
    moveSidebarFocus(entry, true);
}

// releasesAccount is false only when called from accountDismissed(), which marks the account entry
// but leaves its hold to the timed release.
void TvRootFocus::moveSidebarFocus(const QString &entry, bool releasesAccount)
{
    const QString old = m_sidebarFocus;
    if (old == entry)
        return;
    m_sidebarFocus = entry;
    const bool left = !old.isEmpty() && entry.isEmpty();
    const bool entered = old.isEmpty() && !entry.isEmpty();
    const bool asksFirst = m_wantsContentFocus == ui::ContentFocusRequest::First;
    // Leaving the sidebar asks the content to resume, except while the drawer is held or the
    // content is covered or the account holds focus. A pending request for the first item is left
    // alone because Resume would replace it.
    if (left && !m_drawerHeld && !occupied() && !asksFirst)
        setWantsContentFocus(ui::ContentFocusRequest::Resume);
    if (!entry.isEmpty() && releasesAccount)
        m_accountHoldsFocus = false;
    // Entering with a request for the first item pending matches neither branch, so the hold stays
    // and the sidebar does not open on the way to the content. A move from one entry to another
    // means focus is staying in the sidebar, so that drops the pending request along with the
    // hold.
    if ((entered && !asksFirst) || left) {
        m_drawerHeld = false;
    } else if (!old.isEmpty() && !entry.isEmpty()) {
        m_drawerHeld = false;
        setWantsContentFocus(std::nullopt);
    }
    Q_EMIT changed();
}

std::optional<ui::ContentFocusRequest> TvRootFocus::wantsContentFocus() const
{
    return m_wantsContentFocus;
}

QVariant TvRootFocus::wantsContentFocusValue() const
{
    return m_wantsContentFocus ? QVariant::fromValue(*m_wantsContentFocus) : QVariant();
}

void TvRootFocus::setWantsContentFocus(std::optional<ui::ContentFocusRequest> request)
{
    if (m_wantsContentFocus == request)
        return;
    m_wantsContentFocus = request;
    // A request for the first item keeps the sidebar a rail while focus crosses over to the content.
    if (request == ui::ContentFocusRequest::First)
        m_drawerHeld = true;
    else if (m_sidebarFocus.isEmpty())
        m_drawerHeld = false;
    Q_EMIT changed();
}

bool TvRootFocus::drawerHeld() const
{
    return m_drawerHeld;
}

bool TvRootFocus::accountHoldsFocus() const
{
    return m_accountHoldsFocus;
}

bool TvRootFocus::contentCovered() const
{
    return m_contentCovered;
}

void TvRootFocus::setContentCovered(bool covered)
{
    if (m_contentCovered == covered)
        return;
    m_contentCovered = covered;
    Q_EMIT changed();
}

bool TvRootFocus::occupied() const
{
    return m_contentCovered || m_accountHoldsFocus;
}

bool TvRootFocus::expanded() const
{
    return !m_sidebarFocus.isEmpty() && !m_drawerHeld;
}

void TvRootFocus::contentHonoured()
{
    setWantsContentFocus(std::nullopt);
}

void TvRootFocus::destinationChosen()
{
    setWantsContentFocus(ui::ContentFocusRequest::First);
    // Set again because setWantsContentFocus() returns early when the first item is already
    // requested, and the hold may have been dropped since, as it is when focus leaves the sidebar.
    m_drawerHeld = true;
    Q_EMIT changed();
}

void TvRootFocus::accountChosen()
{
    if (m_accountHoldsFocus)
        return;
    m_accountHoldsFocus = true;
    Q_EMIT changed();
}

void TvRootFocus::returnToSidebar(const QString &entry)
{
    setWantsContentFocus(std::nullopt);
    m_drawerHeld = false;
    Q_EMIT changed();
    // The entry comes last: entering while a request for the first item is pending would not
    // release the drawer hold.
    setSidebarFocus(entry);
}

void TvRootFocus::accountDismissed()
{
    // Focus is already back on the account entry, so the hold can go at once without a wait.
    if (m_sidebarFocus == ui::NavigationSidebarRules::accountId) {
        m_accountHoldsFocus = false;
        Q_EMIT changed();
        return;
    }
    // The entry stays marked while the overlay leaves; once the wait is over it lets go only if focus has left
    // the sidebar meanwhile.
    moveSidebarFocus(ui::NavigationSidebarRules::accountId, false);
    std::ignore = releaseAccountLater(QPointer(this), *m_clock);
}

void TvRootFocus::pagesLeft()
{
    // A request already pending is kept, so one for the first item is not turned into a Resume.
    if (m_sidebarFocus.isEmpty() && !m_wantsContentFocus)
        setWantsContentFocus(ui::ContentFocusRequest::Resume);
}

Task<> TvRootFocus::releaseAccountLater(QPointer<TvRootFocus> focus, Clock &clock)
{
    // A cancelled wait counts as over.
    co_await clock.sleep(accountHold());
    // The object may have been destroyed during the wait, so the QPointer is tested before
    // anything is read through it. An entry that has focus keeps the hold, and a hold already
    // released needs no second signal.
    if (!focus || !focus->m_sidebarFocus.isEmpty() || !focus->m_accountHoldsFocus)
        co_return;
    focus->m_accountHoldsFocus = false;
    Q_EMIT focus->changed();
}

} // namespace zavelo
