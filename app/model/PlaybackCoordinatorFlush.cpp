#include "app/model/PlaybackCoordinator.h"

#include "app/model/SignedInScreens.h"
#include "core/async/Done.h"
#include "playback/reports/PendingClaim.h"
#include "playback/reports/PendingReports.h"
#include "screens/browse/AbstractBrowseModel.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "server/JellyfinClient.h"

namespace zavelo
{

namespace
{

/// The whole sign-out may take this long, settling the stored positions and telling the server together.
constexpr Duration signOutBudget = Duration::seconds(10);
/// The part of it the stored positions may take.
constexpr Duration positionsBudget = Duration::seconds(7);

Task<> awaitShared(Task<> flush)
{
    co_await flush.join();
}

Task<> refreshQuietly(QPointer<AbstractBrowseModel> library)
{
    if (!library)
        co_return;
    const auto refresh = library->refreshUnlessPlaying();
    co_await refresh.join();
}

Task<> markSynced(QPointer<AbstractDownloadsModel> downloads, QString itemID)
{
    if (downloads)
        downloads->markSyncFloor({itemID});
    co_return;
}

} // namespace

Task<> PlaybackCoordinator::flushPendingReports(std::shared_ptr<JellyfinClient> client)
{
    const auto owner = flushOwner(*client);
    auto flush = m_flushes.join(owner, [self = QPointer<PlaybackCoordinator>(this), client] {
        return runPendingFlush(self, client);
    });
    return awaitShared(std::move(flush));
}

Task<> PlaybackCoordinator::runPendingFlush(QPointer<PlaybackCoordinator> self, std::shared_ptr<JellyfinClient> client)
{
    if (!self)
        co_return;
    // A rejection counts against the session this flush was started in, not one begun while it ran.
    const qint64 session = self->m_session;
    const auto claiming = self->claimPendingReports(client);
    const bool claimed = co_await claiming;
    if (!self || !claimed)
        co_return;

    // Titles still playing or still closing report their own positions; sending them now would race those.
    auto skipping = self->m_playerCloses.labels();
    if (self->m_playingItem)
        skipping.insert(self->m_playingItem->id);
    const auto store = self->m_setup.pending;
    const PendingReports::Accepted accepted = [self](QString itemID) {
        return markSynced(self ? self->m_setup.screens->downloads() : nullptr, std::move(itemID));
    };
    const auto flushing = PendingReports::flush(*store, *client, skipping, accepted);
    const auto result = co_await flushing;
    if (!self)
        co_return;

    if (result.rejected && self->m_client == client && self->m_phase == SessionFlow::Phase::ready) {
        const auto teardown = self->endRejected(session);
        co_await teardown.join();
        if (!self)
            co_return;
    }
    auto *library = self->m_setup.screens->library();
    if (result.sent >= 1 && self->m_client == client && self->m_phase == SessionFlow::Phase::ready && library)
        std::ignore = refreshQuietly(library);
}

Task<bool> PlaybackCoordinator::claimPendingReports(std::shared_ptr<JellyfinClient> client)
{
    return runClaim(this, std::move(client));
}

Task<bool> PlaybackCoordinator::runClaim(QPointer<PlaybackCoordinator> self, std::shared_ptr<JellyfinClient> client)
{
    const auto owner = client->userID();
    if (!owner)
        co_return true;
    if (!self)
        co_return false;
    // The store and the claim are held here: the settlement must finish even if the coordinator goes meanwhile.
    const auto store = self->m_setup.pending;
    const QPointer<PendingClaim> claim = self->m_setup.pendingClaim;
    const auto stored = self->m_account.pendingOwner();
    const auto settling = claim->settleOwner(*store, stored, *owner);
    const auto settled = co_await settling;
    if (!self)
        co_return false;
    self->m_account.setPendingOwner(settled);
    co_return settled == *owner;
}

qint64 PlaybackCoordinator::flushOwner(const JellyfinClient &client)
{
    return qint64(reinterpret_cast<quintptr>(&client));
}

// What the session flow asks as a session begins and ends.

Task<> PlaybackCoordinator::joinFlush(std::shared_ptr<JellyfinClient> client)
{
    return m_flushes.join(flushOwner(*client), [self = QPointer<PlaybackCoordinator>(this), client] {
        return runPendingFlush(self, client);
    });
}

Task<> PlaybackCoordinator::flushPending()
{
    if (!m_client)
        return done();
    return flushPendingReports(m_client);
}

Task<> PlaybackCoordinator::settleForSignOut(QPointer<PlaybackCoordinator> self)
{
    if (!self || !self->m_client)
        co_return;
    // Held here: the settlement and the logout must outlive a teardown that drops them from the coordinator.
    const std::shared_ptr<JellyfinClient> client = self->m_client;
    const std::shared_ptr<FilePendingReportStore> store = self->m_setup.pending;
    const std::shared_ptr<Clock> clock = self->m_setup.clock;
    const std::optional<Task<>> running = self->m_flushes.currentTask();
    auto settling = PendingReports::settleForSignOut(*store, *client, positionsBudget, signOutBudget, *clock, running);
    const Duration left = co_await settling;
    auto logout = client->signOut(left.toSeconds());
    std::ignore = co_await logout;
}

} // namespace zavelo
