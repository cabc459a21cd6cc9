#pragma once

#include "core/async/Task.h"
#include "core/contracts/PendingReportStore.h"
#include "playback/reports/PendingOwnerStore.h"

#include <QObject>
#include <QPointer>
#include <optional>

namespace zavelo
{

/// Decides, before any stored position is sent, whether the stored positions belong to the signed-in account, and
/// discards another account's. Main thread only; one for the life of the application. The stores handed to its
/// operations must outlive the tasks they return.
class PendingClaim : public QObject
{
    Q_OBJECT

public:
    explicit PendingClaim(QObject *parent = nullptr);

    /// The next settlement treats the stored positions as another account's even when no owner key is stored.
    bool asSignIn() const
    {
        return m_asSignIn;
    }

    /// At sign-in: whether the stored positions belong to the account signing in (see PendingOwnership).
    void markSignIn(bool belongsToAccount);

    /// Gives the owner key to keep from now on. A stale owner (a stored key other than `accountOwner`, or, without a
    /// stored key, a sign-in that did not match) has every stored position removed first; when a removal fails the
    /// stale key is given back, so the next settlement tries again. Getting `accountOwner` back clears `asSignIn`.
    Task<QString> settleOwner(PendingReportStore &store, std::optional<QString> storedOwner, QString accountOwner);

    /// Settles the owner kept in `owners` for the account whose owner key is `accountOwner` and stores the result.
    /// True when the stored positions may be sent for that account; an account without a key has nothing to decide.
    Task<bool> claim(PendingReportStore &store, PendingOwnerStore &owners, std::optional<QString> accountOwner);

private:
    static Task<QString> settle(QPointer<PendingClaim> self,
                                PendingReportStore &store,
                                std::optional<QString> staleOwner,
                                QString accountOwner);

    bool m_asSignIn = false;
};

} // namespace zavelo
