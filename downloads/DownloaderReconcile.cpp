/*
 * Brings the records loaded at launch into line with the transfers the transport still runs. It
 * drops bad pictures, registers running picture transfers, settles media transfers that ended, and
 * only then asks for missing pictures and a pump.
 */
#include "downloads/Downloader.h"
#include "downloads/TransferTarget.h"

#include <algorithm>

namespace zavelo
{

Task<> Downloader::reconcile(QPointer<Downloader> self, QSet<QString> loaded)
{
    co_await nextTurn();
    if (!self)
        co_return;
    auto &transport = self->m_transport;
    const auto active = co_await transport.activeTransferIDs();
    if (!self)
        co_return;
    self->dropInvalidPictures();

    // Picture transfers still running deliver their files through the events; none is asked for twice.
    auto sorted = QList<QString>(active.begin(), active.end());
    std::sort(sorted.begin(), sorted.end());
    for (const auto &id : sorted) {
        const auto target = parseTransferID(id);
        if (!target || target->kind != TransferTarget::Kind::picture)
            continue;
        if (self->m_removed.contains(target->itemID) || !self->record(target->itemID))
            continue;
        const auto key = artworkKey(target->ownerID, target->artworkKind);
        // The first running transfer for a key, in sorted order, is the one registered.
        if (self->m_picturesInFlight.contains(key) || self->pictureFile(key))
            continue;
        self->m_picturesInFlight.insert(key, target->itemID);
        self->m_picturesTried[key].insert(target->itemID);
    }

    // Media transfers that ended while the process was away.
    for (auto &record : self->m_stored) {
        const auto &itemID = record.item.id;
        // Records added since launch are left out, because the list of active transfers may be
        // older than their start.
        if (!loaded.contains(itemID) || !record.transferHasStarted() || record.state == DownloadState::downloaded()
            || record.state == DownloadState::failed())
            continue;
        // The separator is part of the prefix, so item "42" does not match a transfer of item
        // "421".
        const auto prefix = itemID + QStringLiteral("|media");
        const bool alive = std::any_of(active.begin(), active.end(), [&](const QString &id) {
            return id.startsWith(prefix);
        });
        if (alive)
            continue;
        // With no transfer left, a media file in place makes the record downloaded, with its size
        // on disk; without one it is failed.
        if (const auto size = self->m_index.mediaFileSize(itemID, record.fileName)) {
            record.byteSize = *size;
            record.state = DownloadState::downloaded();
        } else {
            record.state = DownloadState::failed();
        }
        self->m_reportedWaiting.remove(itemID);
    }

    co_await requestMissingPictures(self);
    if (!self)
        co_return;
    self->save();
    self->notifyChanged();
    // Not awaited: the pump itself joins m_reconciling first, so the two could end up waiting for
    // each other.
    std::ignore = self->schedulePump();
}

} // namespace zavelo
