/*
 * Turns an accepted session into a signed-in model and settles who owns the stored reports.
 * completeSignIn marks the pending claim, saves the account and token, builds the models, and
 * starts downloads and a report flush without waiting for either. runClaim uses that same claim
 * object to settle the owner for a client, and answers whether the reports now belong to that
 * client's user.
 */
#include "app/model/AppModel.h"

#include "app/model/AppModelTasks.h"
#include "downloads/Downloader.h"
#include "playback/reports/PendingOwnership.h"
#include "server/JellyfinClient.h"

namespace zavelo
{

void AppModel::completeSignIn(const Session &session)
{
    const auto serverURL = m_serverURL ? m_serverURL : m_account.serverURL();
    if (!serverURL)
        return;

    // Decided from what the earlier account left behind, before this one overwrites it.
    if (m_account.pendingOwner()) {
        m_pendingClaim->markSignIn(false);
    } else {
        const auto savedUser = m_defaults->string(QStringLiteral("userName"));
        m_pendingClaim->markSignIn(
            PendingOwnership::belongsToAccount(savedUser, m_account.serverURL(), session.userName, *serverURL));
    }

    m_account.setServerURL(*serverURL);
    m_account.setUserName(session.userName);
    m_account.setServerName(session.serverName);
    m_credentials->saveToken(session.accessToken);
    setUserName(session.userName);
    setServerName(session.serverName);

    // Without a client nothing is built here, so the steps below test the library and downloader
    // for themselves.
    if (m_client)
        buildSignedInModels(m_client);
    if (m_library)
        m_library->setAvatar(session.avatar);
    if (m_client && m_downloader)
        std::ignore = pumpDownloads(m_downloader.get(), m_downloader.get());
    if (m_library)
        m_greeting->greet(session.userName, m_library->home());
    setPhase(Phase::ready);
    std::ignore = flushPendingWithCurrentClient(this);
}

Task<bool> AppModel::claimPendingReports(std::shared_ptr<JellyfinClient> client)
{
    return runClaim(this, std::move(client));
}

Task<bool> AppModel::runClaim(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client)
{
    const auto owner = client->userID();
    // A client without a user ID has no owner to compare, so the claim passes and the stored owner
    // stays as it was.
    if (!owner)
        co_return true;
    if (!self)
        co_return false;
    // The store and the claim are held here: the settlement must finish even if the model goes meanwhile.
    const auto store = self->m_pending;
    const QPointer<PendingClaim> claim = self->m_pendingClaim.get();
    const auto stored = self->m_account.pendingOwner();
    const auto settling = claim->settleOwner(*store, stored, *owner);
    const auto settled = co_await settling;
    // The model may have gone during the wait; the settled owner is then not recorded and the
    // caller gets false.
    if (!self)
        co_return false;
    self->m_account.setPendingOwner(settled);
    co_return settled == *owner;
}

} // namespace zavelo
