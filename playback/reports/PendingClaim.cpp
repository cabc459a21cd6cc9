/*
 * Decides whether stored positions may be sent for the signed-in account, removing another owner's
 * first. claim reads the kept owner key, settleOwner works out whether it is stale, settle empties
 * the store if so, and keepOwner records the key that comes back and compares it with the
 * account's. m_asSignIn carries the finding of markSignIn to the next settlement.
 */
#include "playback/reports/PendingClaim.h"

namespace zavelo
{

namespace
{

Task<bool> nothingToDecide()
{
    co_return true;
}

Task<bool> keepOwner(Task<QString> settling, PendingOwnerStore &owners, QString accountOwner)
{
    const auto settled = co_await settling;
    owners.setOwner(settled);
    co_return settled == accountOwner;
}

} // namespace

PendingClaim::PendingClaim(QObject *parent)
    : QObject(parent)
{
}

void PendingClaim::markSignIn(bool belongsToAccount)
{
    m_asSignIn = !belongsToAccount;
}

Task<QString>
PendingClaim::settleOwner(PendingReportStore &store, std::optional<QString> storedOwner, QString accountOwner)
{
    // A value here both orders the removal and is the key given back if that fails. Once "-" is
    // kept as the owner, a later claim sees a key other than the account's and tries again, even
    // without m_asSignIn.
    std::optional<QString> stale;
    if (storedOwner && *storedOwner != accountOwner)
        stale = std::move(storedOwner);
    else if (!storedOwner && m_asSignIn)
        // Positions stored before any owner was recorded, found at a sign-in that did not match them.
        stale = QStringLiteral("-");
    return settle(QPointer(this), store, std::move(stale), std::move(accountOwner));
}

Task<QString> PendingClaim::settle(QPointer<PendingClaim> self,
                                   PendingReportStore &store,
                                   std::optional<QString> staleOwner,
                                   QString accountOwner)
{
    if (staleOwner) {
        const auto stored = co_await store.all();
        if (!stored.ok())
            co_return *staleOwner;
        for (const auto &report : stored.value()) {
            const auto removed = co_await store.remove(report);
            if (!removed.ok())
                co_return *staleOwner;
        }
    }
    // The object may have been destroyed during the awaits above.
    if (self)
        self->m_asSignIn = false;
    co_return accountOwner;
}

Task<bool>
PendingClaim::claim(PendingReportStore &store, PendingOwnerStore &owners, std::optional<QString> accountOwner)
{
    if (!accountOwner)
        return nothingToDecide();
    return keepOwner(settleOwner(store, owners.owner(), *accountOwner), owners, *accountOwner);
}

} // namespace zavelo
