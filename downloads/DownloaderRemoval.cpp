/*
 * Removes items in two stages. The records leave the list at once, and the change is saved and
 * announced; then the transfers are cancelled and the folders deleted on the disk thread. Between
 * the stages, m_removed tells the event handler, the pump and the picture requests to ignore these
 * items, and m_removals gives a new start the task to wait for.
 */
#include "core/async/Worker.h"
#include "downloads/Downloader.h"

namespace zavelo
{

void Downloader::forgetTransferSessions(const QString &itemID)
{
    // The separator keeps item "42" from matching the transfers of item "421".
    const auto prefix = itemID + u'|';
    for (auto it = m_transferSessions.begin(); it != m_transferSessions.end();)
        it = it.key().startsWith(prefix) ? m_transferSessions.erase(it) : std::next(it);
}

Task<> Downloader::remove(QString itemID)
{
    return removeTargets(this, {std::move(itemID)});
}

Task<> Downloader::removeItems(QList<QString> itemIDs)
{
    return removeTargets(this, std::move(itemIDs));
}

Task<> Downloader::removeAll()
{
    return removeEverything(this);
}

Task<> Downloader::removeTargets(QPointer<Downloader> self, QList<QString> itemIDs)
{
    QList<QString> targets;
    for (const auto &itemID : itemIDs) {
        // Without its token a start still under way stops at its next check. This is done even for
        // an item that has no record yet.
        self->m_starting.remove(itemID);
        if (self->record(itemID) && !targets.contains(itemID))
            targets.append(itemID);
    }
    if (targets.isEmpty())
        co_return;
    QList<DownloadRecord> setApart;
    self->m_stored.removeIf([&](const DownloadRecord &record) {
        if (!targets.contains(record.item.id))
            return false;
        setApart.append(record);
        return true;
    });
    for (const auto &itemID : targets) {
        self->m_removed.insert(itemID);
        self->m_reportedProgress.remove(itemID);
        self->m_reportedWaiting.remove(itemID);
    }
    // The records are already out of the list, so a removed one cannot inherit, and the folders
    // are not deleted until the removal below.
    for (const auto &record : setApart)
        self->handOverPictures(record);
    self->save();
    self->notifyChanged();
    const auto removal = self->startRemoval(targets);
    co_await removal.join();
    if (!self)
        co_return;
    // Pictures the removed items were still fetching are no longer in flight, so the remaining
    // records can ask for them.
    co_await requestMissingPictures(self);
    if (!self)
        co_return;
    // A removed item may have held one of the transfer slots.
    std::ignore = self->schedulePump();
}

Task<> Downloader::startRemoval(const QList<QString> &itemIDs)
{
    // One token stands for the whole call. If a later removal replaces an item's entry, the
    // earlier one finds another token there and leaves it alone.
    const auto token = QUuid::createUuid();
    auto task = finishRemoval(this, itemIDs, token);
    // A removal that had nothing to wait for has already cleared its entries.
    if (!task.isFinished()) {
        for (const auto &itemID : itemIDs)
            m_removals.insert(itemID, Removal{token, task});
    }
    return task;
}

Task<> Downloader::finishRemoval(QPointer<Downloader> self, QList<QString> itemIDs, QUuid token)
{
    if (!self)
        co_return;
    auto &transport = self->m_transport;
    // The cancel answers once the transfers' moves into these folders are done.
    co_await transport.cancel(itemIDs);
    if (!self)
        co_return;
    QSet<QString> deleted;
    for (const auto &itemID : itemIDs) {
        // An item that is wanted again, or has a record again, keeps its folder and its
        // bookkeeping.
        if (!self->m_removed.contains(itemID) || self->record(itemID))
            continue;
        self->forgetTransferSessions(itemID);
        deleted.insert(itemID);
    }
    // A save queued before the removal may still be writing a record file into one of them. A new start of these
    // items waits for this removal, so nothing else creates their folders meanwhile.
    co_await self->removeItemFolders(QList<QString>(deleted.begin(), deleted.end()));
    if (!self)
        co_return;
    for (auto it = self->m_picturesInFlight.begin(); it != self->m_picturesInFlight.end();)
        it = deleted.contains(it.value()) ? self->m_picturesInFlight.erase(it) : std::next(it);
    // If the item is downloaded again later, it may ask for these pictures once more.
    for (auto &items : self->m_picturesTried)
        items.subtract(deleted);
    for (const auto &itemID : itemIDs) {
        const auto removal = self->m_removals.find(itemID);
        if (removal != self->m_removals.end() && removal->token == token)
            self->m_removals.erase(removal);
    }
}

Task<> Downloader::removeItemFolders(QList<QString> itemIDs)
{
    // The task works on copies of the index and the list, so the disk thread does not touch the
    // downloader's own members.
    return onWorker(m_disk, [index = m_index, itemIDs = std::move(itemIDs)] {
        // The index refuses identifiers that could lead the recursive removal out of the downloads root.
        for (const auto &itemID : itemIDs)
            index.removeItemFolder(itemID);
    });
}

// With all records gone there is no heir for a picture, nothing missing to ask for and nothing to
// pump, so those steps of removeTargets are left out.
Task<> Downloader::removeEverything(QPointer<Downloader> self)
{
    self->m_starting.clear();
    QList<QString> itemIDs;
    for (const auto &record : self->m_stored)
        itemIDs.append(record.item.id);
    if (itemIDs.isEmpty())
        co_return;
    for (const auto &itemID : itemIDs)
        self->m_removed.insert(itemID);
    self->m_stored.clear();
    self->m_reportedProgress.clear();
    self->m_reportedWaiting.clear();
    self->m_picturesInFlight.clear();
    self->m_picturesTried.clear();
    self->save();
    self->notifyChanged();
    const auto removal = self->startRemoval(itemIDs);
    co_await removal.join();
}

} // namespace zavelo
