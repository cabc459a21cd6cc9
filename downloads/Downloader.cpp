/*
 * Holds the download records in memory, answers questions about them, and carries each change to
 * disk and to the subscribers. A change follows one path: edit the record in m_stored, call
 * save(), which hands a copy to a single disk thread, then notifyChanged(). What callers see is
 * not always what is stored: displayed() overlays the network, the cellular permission and the
 * reported waits on a started transfer without touching the stored state.
 */
#include "downloads/Downloader.h"

#include "downloads/TransferTarget.h"

#include <QCoroTimer>
#include <QFileInfo>
#include <QTimer>

namespace zavelo
{

Downloader::Downloader(DownloadIndex index,
                       DownloadTransport &transport,
                       DownloadPlanner &planner,
                       BackgroundActivity *planningActivity,
                       QObject *parent)
    : QObject(parent)
    , m_index(std::move(index))
    , m_transport(transport)
    , m_planner(planner)
    , m_planningActivity(planningActivity)
{
    // One thread makes the saves run in the order they were queued; with more, an older list could
    // overwrite a newer one.
    m_disk.setMaxThreadCount(1);
    m_stored = m_index.load();
    // Waiting for Wi-Fi is worked out anew by displayed(), so a stored one goes back to queued.
    for (auto &record : m_stored) {
        if (record.state == DownloadState::waitingForWiFi())
            record.state = DownloadState::queued();
    }
    m_eventTask = eventLoop(this, m_transport.events());
    QSet<QString> loaded;
    for (const auto &record : m_stored)
        loaded.insert(record.item.id);
    m_reconciling = reconcile(this, loaded);
}

Task<> Downloader::nextTurn()
{
    // Work started by the constructor begins once the caller has finished setting the downloader up (its
    // session counter and rejection handler), as a task started there would.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await qCoro(timer).waitForTimeout();
}

Task<> Downloader::reconciled() const
{
    return joined(*m_reconciling);
}

DownloadRecord Downloader::displayed(const DownloadRecord &record) const
{
    auto copy = record;
    if (!record.transferHasStarted())
        return copy;
    if (record.state == DownloadState::downloaded() || record.state == DownloadState::failed())
        return copy;
    // A permission that was never set is not equal to false, so on a cellular network it does not
    // count as waiting.
    const bool waiting = m_reportedWaiting.contains(record.item.id) || m_network == DownloadNetwork::none
        || (m_network == DownloadNetwork::cellularOnly && m_allowsCellular == false);
    if (!waiting)
        return copy;
    copy.state = DownloadState::waitingForWiFi();
    // A transfer downloading at 0.4 is shown as waiting with 0.4 retained, while the stored record
    // stays downloading.
    if (record.state.kind == DownloadState::Kind::downloading)
        copy.retainedProgress = record.state.progress;
    return copy;
}

QList<DownloadRecord> Downloader::records() const
{
    QList<DownloadRecord> shown;
    shown.reserve(m_stored.size());
    for (const auto &record : m_stored)
        shown.append(displayed(record));
    return shown;
}

const DownloadRecord *Downloader::record(const QString &itemID) const
{
    for (const auto &record : m_stored) {
        if (record.item.id == itemID)
            return &record;
    }
    return nullptr;
}

// The pointer leads into m_stored. The list is implicitly shared with the copy a save holds, and
// this non-const walk detaches it first; look the record up again after save() before writing to
// it.
DownloadRecord *Downloader::record(const QString &itemID)
{
    for (auto &record : m_stored) {
        if (record.item.id == itemID)
            return &record;
    }
    return nullptr;
}

std::optional<DownloadState> Downloader::state(const QString &itemID) const
{
    const auto *found = record(itemID);
    if (!found)
        return std::nullopt;
    return displayed(*found).state;
}

std::optional<QUrl> Downloader::fileURL(const QString &itemID) const
{
    const auto *found = record(itemID);
    if (!found || found->state != DownloadState::downloaded())
        return std::nullopt;
    const auto path = m_index.itemFile(itemID, found->fileName);
    // The file is looked for at every call, so a record marked downloaded whose media has been
    // deleted gives no address.
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return QUrl::fromLocalFile(*path);
}

std::optional<QUrl> Downloader::pictureURL(const QString &itemID, ArtworkKind kind) const
{
    const auto file = pictureFile(artworkKey(itemID, kind));
    if (!file)
        return std::nullopt;
    return QUrl::fromLocalFile(*file);
}

std::optional<QString> Downloader::pictureFile(const QString &key) const
{
    // A picture's owner need not be the record's own item, so all records are searched. One that
    // lists the key but has lost its file is passed over for the next that still has it.
    for (const auto &record : m_stored) {
        const auto name = record.artwork.find(key);
        if (name == record.artwork.end())
            continue;
        const auto path = m_index.itemFile(record.item.id, *name);
        if (path && QFileInfo(*path).isFile())
            return path;
    }
    return std::nullopt;
}

void Downloader::networkChanged(DownloadNetwork network)
{
    if (m_network == network)
        return;
    m_network = network;
    // Reported waits are dropped once transfers may run on the new network, an unset permission
    // counting as allowed; otherwise displayed() would go on showing them as waiting.
    if (network == DownloadNetwork::unrestricted
        || (network == DownloadNetwork::cellularOnly && m_allowsCellular.value_or(true)))
        m_reportedWaiting.clear();
    notifyChanged();
}

void Downloader::notifyChanged()
{
    // Yielding may run a subscriber at once, and it may open or drop streams: walk a copy.
    QList<QUuid> ids;
    for (const auto &[id, subscriber] : m_subscribers)
        ids.append(id);
    for (const auto &id : ids) {
        // Looked up again because a subscriber that ran earlier in this walk may have changed the
        // map. Ended streams are erased here, at the first notice after their end.
        const auto subscriber = m_subscribers.find(id);
        if (subscriber == m_subscribers.end())
            continue;
        if (subscriber->second.isTerminated())
            m_subscribers.erase(subscriber);
        else
            subscriber->second.yield(DownloadChange{});
    }
}

AsyncStream<DownloadChange> Downloader::updates()
{
    const auto id = QUuid::createUuid();
    // A notice carries nothing: one unread notice says all that several would.
    const auto [subscriber, added] =
        m_subscribers.emplace(id, AsyncStream<DownloadChange>::Continuation::keepingNewest());
    return subscriber->second.stream();
}

void Downloader::save()
{
    // On the disk thread, one save after another in the order they were asked for. The answer comes back queued on
    // the downloader itself, so it is dropped with it; the pool's destructor waits for the saves under way.
    m_disk.start([this, index = m_index, records = m_stored] {
        if (auto problem = index.save(records)) {
            QMetaObject::invokeMethod(
                this,
                [this, problem = std::move(*problem)] {
                    setStorageProblem(problem);
                },
                Qt::QueuedConnection);
        }
    });
}

void Downloader::setStorageProblem(std::optional<StorageError> problem)
{
    // Saves that keep failing with the same problem give one notice, not one each.
    if (m_storageProblem == problem)
        return;
    m_storageProblem = std::move(problem);
    notifyChanged();
}

void Downloader::markFailed(const QString &itemID, bool pump)
{
    auto *found = record(itemID);
    // A finished download is never turned into a failed one, so a late failure report changes
    // nothing.
    if (!found || found->state == DownloadState::downloaded())
        return;
    found->state = DownloadState::failed();
    m_reportedProgress.remove(itemID);
    m_reportedWaiting.remove(itemID);
    save();
    notifyChanged();
    if (pump)
        std::ignore = schedulePump();
}

void Downloader::updateUserData(const QString &itemID, const UserData &userData)
{
    auto *found = record(itemID);
    if (!found || found->item.userData == userData)
        return;
    found->item.userData = userData;
    save();
    notifyChanged();
}

void Downloader::updateSegments(const QString &itemID, const QList<MediaSegment> &segments)
{
    auto *found = record(itemID);
    // Absent and empty segments count as equal: an empty list for a record without segments
    // neither saves nor notifies.
    if (!found || found->segments.value_or(QList<MediaSegment>{}) == segments)
        return;
    found->segments = segments.isEmpty() ? std::nullopt : std::optional(segments);
    save();
    notifyChanged();
}

Task<> Downloader::setAllowsCellular(bool allowed)
{
    return applyCellular(this, allowed);
}

// Takes a guarded pointer because the downloader may be destroyed while this waits; self is tested
// again after the wait, before it is used.
Task<> Downloader::applyCellular(QPointer<Downloader> self, bool allowed)
{
    if (self->m_allowsCellular != allowed) {
        const auto old = self->m_allowsCellular;
        self->m_allowsCellular = allowed;
        // Only a change from forbidden to allowed clears the reported waits; an unset permission
        // was already treated as allowed.
        if (self->m_network == DownloadNetwork::cellularOnly && old == false && allowed)
            self->m_reportedWaiting.clear();
        self->notifyChanged();
    }
    const auto reconciling = self->m_reconciling;
    if (reconciling)
        co_await reconciling->join();
    if (!self)
        co_return;
    auto &transport = self->m_transport;
    // The transport is told even when the permission did not change here, and only after the
    // reconciling begun at construction has ended.
    co_await transport.setAllowsCellular(allowed);
}

} // namespace zavelo
