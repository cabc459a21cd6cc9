#include "screens/browse/BrowseCovers.h"

#include "core/Duration.h"
#include "screens/browse/BrowseNavigator.h"
#include "screens/browse/NoticeCentre.h"

namespace zavelo
{

BrowseCovers::BrowseCovers(BrowseNavigator *navigator, NoticeCentre *notices, QObject *parent)
    : QObject(parent)
    , m_navigator(navigator)
    , m_notices(notices)
{
}

BrowseCovers::~BrowseCovers()
{
    releaseWaiters();
}

bool BrowseCovers::Wait::await_ready() const noexcept
{
    return covers->m_pending.isEmpty();
}

void BrowseCovers::Wait::await_suspend(std::coroutine_handle<> waiter) const
{
    covers->m_waiters.append(waiter);
}

Task<> BrowseCovers::dismiss(std::shared_ptr<Clock> clock)
{
    return runDismiss(this, std::move(clock));
}

Task<> BrowseCovers::runDismiss(QPointer<BrowseCovers> covers, std::shared_ptr<Clock> clock)
{
    QSet<BrowseCover> shown;
    if (covers->m_navigator->accountShown())
        shown.insert(BrowseCover::account);
    if (covers->m_notices->notice())
        shown.insert(BrowseCover::notice);
    if (shown.isEmpty())
        co_return;
    covers->m_pending = shown;
    covers->m_navigator->setAccountShown(false);
    covers->m_notices->dismiss();
    const auto timeout = runTimeout(covers, clock);
    co_await Wait{covers.data()};
    timeout.cancel();
    if (covers)
        covers->m_pending.clear();
}

Task<> BrowseCovers::runTimeout(QPointer<BrowseCovers> covers, std::shared_ptr<Clock> clock)
{
    // A root that never drew the overlay never reports it gone.
    const bool slept = co_await clock->sleep(Duration::seconds(2));
    if (slept && covers)
        covers->releaseWaiters();
}

void BrowseCovers::coverGone(BrowseCover cover)
{
    m_pending.remove(cover);
    if (m_pending.isEmpty())
        releaseWaiters();
}

void BrowseCovers::releaseWaiters()
{
    // Emptied first, so that a waiter is resumed once even when a resumed one releases again.
    const auto waiters = std::exchange(m_waiters, {});
    for (const auto waiter : waiters)
        waiter.resume();
}

const QSet<BrowseCover> &BrowseCovers::pending() const
{
    return m_pending;
}

} // namespace zavelo
