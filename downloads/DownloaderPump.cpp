/*
 * Starts queued media transfers while fewer than two are active. Requests for a pump share one
 * running task, and a request made during a round causes another round instead of a second pump.
 * Each pass takes the first queued record, fetches its address, checks that nothing changed
 * meanwhile, marks it as started and hands it to the transport. With five records queued and none
 * active, two start; a later pump, such as the one after a finished transfer, starts the third.
 */
#include "downloads/Downloader.h"
#include "downloads/TransferTarget.h"

namespace zavelo
{

namespace
{

constexpr qsizetype mediaTransfersAtOnce = 2;

// The state alone is not enough: a started record stays queued until its first progress arrives
// and would otherwise be started twice.
bool isPumpCandidate(const DownloadRecord &record, const QSet<QString> &removed)
{
    return record.transferStarted == false && record.state == DownloadState::queued()
        && !removed.contains(record.item.id);
}

} // namespace

qsizetype Downloader::activeTransferCount() const
{
    return std::count_if(m_stored.begin(), m_stored.end(), [](const DownloadRecord &record) {
        return record.transferHasStarted() && record.state != DownloadState::downloaded()
            && record.state != DownloadState::failed();
    });
}

Task<> Downloader::pump()
{
    return joined(schedulePump());
}

Task<> Downloader::joined(Task<> shared)
{
    // The pump serves every caller: one caller's cancellation must not stop it.
    co_await shared.join();
}

Task<> Downloader::schedulePump()
{
    if (m_pumping) {
        m_pumpAgain = true;
        return *m_pumping;
    }
    auto task = runPump(this);
    // A pump that had nothing to wait for has already ended and cleared its slot.
    if (!task.isFinished())
        m_pumping = task;
    return task;
}

Task<> Downloader::runPump(QPointer<Downloader> self)
{
    if (!self)
        co_return;
    // Records left by the last run may still count as active until the reconcile has settled them.
    const auto reconciling = self->m_reconciling;
    if (reconciling)
        co_await reconciling->join();
    bool again = true;
    while (again) {
        if (!self)
            co_return;
        self->m_pumpAgain = false;
        co_await pumpOnce(self);
        if (!self)
            co_return;
        again = std::exchange(self->m_pumpAgain, false);
    }
    // No await lies between the last look at m_pumpAgain and this reset, so a request cannot slip
    // in between and be lost.
    self->m_pumping.reset();
}

Task<> Downloader::pumpOnce(QPointer<Downloader> self)
{
    for (;;) {
        if (!self || self->activeTransferCount() >= mediaTransfersAtOnce)
            co_return;
        const auto candidate = std::find_if(self->m_stored.cbegin(), self->m_stored.cend(), [&](const auto &record) {
            return isPumpCandidate(record, self->m_removed);
        });
        if (candidate == self->m_stored.cend())
            co_return;
        const auto itemID = candidate->item.id;
        const auto sourceID = candidate->source.id;
        const auto session = self->currentSession();
        auto &planner = self->m_planner;
        const auto url = co_await planner.mediaURL(itemID, sourceID);
        if (!self)
            co_return;
        if (!url) {
            if (url.error() == ZaveloError::unauthorized() && self->currentSession() == session && self->onUnauthorized)
                self->onUnauthorized();
            co_return;
        }
        // The address was asked for under an earlier sign-in. The record stays queued for a later
        // pump.
        if (self->currentSession() != session)
            co_return;
        // The await may have changed the list, so the record is looked up and checked again, and
        // so is the number of active transfers.
        auto *record = self->record(itemID);
        if (self->m_removed.contains(itemID) || !record || record->transferStarted != false
            || record->state != DownloadState::queued())
            continue;
        if (self->activeTransferCount() >= mediaTransfersAtOnce)
            co_return;
        // Marked and saved before the transport is asked, so the slot is already taken during the
        // await and the stored record tells the next launch to look for this transfer.
        record->transferStarted = true;
        const auto transferID = mediaTransferID(itemID, record->fileName);
        self->m_transferSessions.insert(transferID, session);
        self->save();
        self->notifyChanged();
        auto &transport = self->m_transport;
        co_await transport.start(transferID, url.value());
        if (!self)
            co_return;
        if (self->m_removed.contains(itemID) || !self->record(itemID)) {
            const QList<QString> cancelled{itemID};
            co_await transport.cancel(cancelled);
        }
    }
}

} // namespace zavelo
