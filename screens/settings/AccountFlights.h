#pragma once

#include "core/async/Task.h"
#include "screens/settings/OfflineSignOutPrompt.h"

#include <QObject>
#include <functional>
#include <optional>

namespace zavelo
{

class PendingReportStore;
class SingleFlight;

/// Keeps the restore of a saved sign-in and the sign-out from running at the same time or twice, and holds the
/// sign-out question asked while the server cannot be reached.
class AccountFlights : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool restoring READ isRestoring NOTIFY restoringChanged)
    Q_PROPERTY(bool signingOut READ isSigningOut NOTIFY signingOutChanged)
    Q_PROPERTY(std::optional<zavelo::OfflineSignOutPrompt> signOutPrompt READ signOutPrompt WRITE setSignOutPrompt
                   NOTIFY signOutPromptChanged)

public:
    /// The restore; it may hand back a follow-up that the caller waits for after the guard is released.
    using RestoreWork = std::function<Task<std::optional<Task<>>>()>;

    explicit AccountFlights(QObject *parent = nullptr);

    /// False, without calling `work`, while a restore or a sign-out runs.
    Task<bool> runRestore(RestoreWork work);
    /// False, without calling `work`, while a restore or a sign-out runs.
    Task<bool> runSignOut(std::function<Task<>()> work);
    /// Asks the offline sign-out question, warning when `store` holds positions the server has not confirmed.
    Task<> promptSignOut(PendingReportStore &store);
    bool canPromptSignOut() const;
    /// The question only makes sense while offline: leaving the offline phases drops it.
    void phaseChanged(bool isOffline);

    bool isRestoring() const;
    bool isSigningOut() const;
    const std::optional<OfflineSignOutPrompt> &signOutPrompt() const;
    void setSignOutPrompt(std::optional<OfflineSignOutPrompt> prompt);

Q_SIGNALS:
    void restoringChanged();
    void signingOutChanged();
    void signOutPromptChanged();

private:
    SingleFlight *m_restoring;
    SingleFlight *m_signingOut;
    std::optional<OfflineSignOutPrompt> m_signOutPrompt;
};

} // namespace zavelo
