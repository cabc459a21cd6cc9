#include "screens/settings/AccountFlights.h"

#include "core/contracts/PendingReportStore.h"
#include "screens/settings/SingleFlight.h"

#include <QPointer>

namespace zavelo
{

AccountFlights::AccountFlights(QObject *parent)
    : QObject(parent)
    , m_restoring(new SingleFlight(this))
    , m_signingOut(new SingleFlight(this))
{
    connect(m_restoring, &SingleFlight::isRunningChanged, this, &AccountFlights::restoringChanged);
    connect(m_signingOut, &SingleFlight::isRunningChanged, this, &AccountFlights::signingOutChanged);
}

static Task<bool> restore(QPointer<SingleFlight> restoring, AccountFlights::RestoreWork work)
{
    const std::optional<Task<>> followUp = co_await work();
    if (restoring)
        restoring->setRunning(false);
    // The guard is already released: a sign-out may start while the follow-up runs. The follow-up is its own
    // task, so a cancelled caller stops waiting for it without stopping it.
    if (followUp)
        co_await followUp->join();
    co_return true;
}

Task<bool> AccountFlights::runRestore(RestoreWork work)
{
    if (m_signingOut->isRunning() || m_restoring->isRunning())
        return refusedFlight();
    m_restoring->setRunning(true);
    return restore(QPointer<SingleFlight>(m_restoring), std::move(work));
}

Task<bool> AccountFlights::runSignOut(std::function<Task<>()> work)
{
    if (m_restoring->isRunning())
        return refusedFlight();
    return m_signingOut->run(std::move(work));
}

static Task<> asked()
{
    co_return;
}

static Task<> askSignOut(QPointer<AccountFlights> flights, PendingReportStore &store)
{
    const auto stored = co_await store.all();
    // A store that cannot be read asks the question without the warning.
    const bool hasUnsentPositions = stored.ok() && !stored.value().isEmpty();
    // A flight or another prompt may have started while the store was read.
    if (!flights || !flights->canPromptSignOut())
        co_return;
    flights->setSignOutPrompt(OfflineSignOutPrompt{hasUnsentPositions});
}

Task<> AccountFlights::promptSignOut(PendingReportStore &store)
{
    if (!canPromptSignOut())
        return asked();
    return askSignOut(QPointer<AccountFlights>(this), store);
}

bool AccountFlights::canPromptSignOut() const
{
    return !m_restoring->isRunning() && !m_signingOut->isRunning() && !m_signOutPrompt;
}

void AccountFlights::phaseChanged(bool isOffline)
{
    if (!isOffline && m_signOutPrompt)
        setSignOutPrompt(std::nullopt);
}

bool AccountFlights::isRestoring() const
{
    return m_restoring->isRunning();
}

bool AccountFlights::isSigningOut() const
{
    return m_signingOut->isRunning();
}

const std::optional<OfflineSignOutPrompt> &AccountFlights::signOutPrompt() const
{
    return m_signOutPrompt;
}

void AccountFlights::setSignOutPrompt(std::optional<OfflineSignOutPrompt> prompt)
{
    if (m_signOutPrompt == prompt)
        return;
    m_signOutPrompt = prompt;
    Q_EMIT signOutPromptChanged();
}

} // namespace zavelo
