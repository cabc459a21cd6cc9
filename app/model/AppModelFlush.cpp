/*
 * Sends playback reports that were stored earlier to the server, with callers of one client
 * sharing a single run. The run claims the stored reports, sends those whose titles are not in
 * use, then acts on the result: a refused login tears the session down, a delivered report
 * refreshes the library. The model can vanish at each wait, so it is held by QPointer and tested
 * again afterwards.
 */
#include "app/model/AppModel.h"

#include "playback/reports/PendingReports.h"
#include "server/JellyfinClient.h"

namespace zavelo
{

namespace
{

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

Task<> markSynced(QPointer<AppModel> model, QString itemID)
{
    if (model && model->downloads())
        model->downloads()->markSyncFloor({itemID});
    co_return;
}

} // namespace

Task<> AppModel::flushPendingReports(std::shared_ptr<JellyfinClient> client)
{
    const auto owner = flushOwner(*client);
    // The closure owns the client, so a run outlives the caller's own reference to it.
    auto flush = m_flushes.join(owner, [self = QPointer<AppModel>(this), client] {
        return runPendingFlush(self, client);
    });
    return awaitShared(std::move(flush));
}

Task<> AppModel::runPendingFlush(QPointer<AppModel> self, std::shared_ptr<JellyfinClient> client)
{
    if (!self)
        co_return;
    // A rejection counts against the session this flush was started in, not one begun while it ran.
    const qint64 session = self->m_sessionCount;
    const auto claiming = self->claimPendingReports(client);
    const bool claimed = co_await claiming;
    if (!self || !claimed)
        co_return;

    // Titles still playing or still closing report their own positions; sending them now would race those.
    auto skipping = self->m_playerCloses.labels();
    if (self->m_playingItem)
        skipping.insert(self->m_playingItem->id);
    // The store is passed dereferenced, so this local pointer keeps it alive if the model goes
    // during the wait.
    const auto store = self->m_pending;
    const PendingReports::Accepted accepted = [self](QString itemID) {
        return markSynced(self, std::move(itemID));
    };
    const auto flushing = PendingReports::flush(*store, *client, skipping, accepted);
    const auto result = co_await flushing;
    if (!self)
        co_return;

    if (result.rejected && self->m_client == client && self->m_phase == Phase::ready) {
        const auto teardown = self->handleUnauthorizedFor(session);
        co_await teardown.join();
        if (!self)
            co_return;
    }
    // One delivered report is enough; with none sent, the library has nothing new to fetch.
    if (result.sent >= 1 && self->m_client == client && self->m_phase == Phase::ready && self->m_library)
        std::ignore = refreshQuietly(self->m_library.get());
}

} // namespace zavelo
