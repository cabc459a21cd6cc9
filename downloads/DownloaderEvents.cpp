/*
 * Takes the transport's events in order and turns them into record states, files on disk and
 * announced changes. The loop awaits the handling of one event before it asks for the next. The
 * transfer ID leads to the item and its record: media events move the record's state and may ask
 * for a pump, while picture events update its artwork and the requests in flight. An await can
 * change the stored records, so none of the code here uses its record pointer after one.
 */
#include "downloads/Downloader.h"
#include "downloads/ImageSignature.h"
#include "downloads/TransferTarget.h"

#include <QFile>

namespace zavelo
{

Task<> Downloader::eventLoop(QPointer<Downloader> self, AsyncStream<TransportEvent> events)
{
    co_await nextTurn();
    for (;;) {
        const auto event = co_await events.next();
        if (!event || !self)
            co_return;
        if (event->kind == TransportEvent::Kind::eventsFinished) {
            // The session hears that its events are handled only after the reconcile and the pump have run.
            const auto reconciling = self->m_reconciling;
            if (reconciling)
                co_await reconciling->join();
            // Read only after the join above, because the reconcile schedules a pump at its end
            // and an earlier copy would miss it.
            const auto pumping = self ? self->m_pumping : std::optional<Task<>>();
            if (pumping)
                co_await pumping->join();
            if (!self)
                co_return;
        }
        co_await handle(self, *event);
    }
}

Task<> Downloader::handle(QPointer<Downloader> self, TransportEvent event)
{
    using Kind = TransportEvent::Kind;
    if (event.kind == Kind::eventsFinished) {
        self->save();
        co_return;
    }
    const auto target = parseTransferID(event.id);
    // A removed item's transfers moved their last files before its removal deleted the folder (the removal waits
    // for them): their late events change nothing.
    if (target && self->m_removed.contains(target->itemID)) {
        self->m_transferSessions.remove(event.id);
        co_return;
    }
    const bool media = target && target->kind == TransferTarget::Kind::media;
    auto *record = target ? self->record(target->itemID) : nullptr;
    // A media event for a record whose transfer has not been started comes from an earlier
    // transfer and must not change the new record.
    if (media && record && !record->transferHasStarted())
        co_return;

    switch (event.kind) {
    case Kind::progress: {
        if (!media || !record || record->state == DownloadState::downloaded())
            co_return;
        const bool wasWaiting = self->m_reportedWaiting.remove(target->itemID);
        // Without a known length there is no fraction to work out, but the end of a wait is still
        // announced.
        if (event.expected <= 0) {
            if (wasWaiting)
                self->notifyChanged();
            co_return;
        }
        const double progress = std::min(1.0, double(event.written) / double(event.expected));
        record->state = DownloadState::downloading(progress);
        // The record takes each new fraction, but subscribers hear of steps of about a hundredth:
        // after 0.30 was announced, 0.305 is stored silently and 0.32 is announced. A first
        // report, the end of a wait and a full 1.0 are announced at once.
        const auto reported = self->m_reportedProgress.find(target->itemID);
        if (wasWaiting || reported == self->m_reportedProgress.end() || progress >= 1.0
            || progress - *reported >= 0.01) {
            self->m_reportedProgress.insert(target->itemID, progress);
            self->notifyChanged();
        }
        co_return;
    }
    case Kind::waiting:
        if (!media || !record)
            co_return;
        if (record->state != DownloadState::downloaded() && record->state != DownloadState::failed()) {
            self->m_reportedWaiting.insert(target->itemID);
            self->notifyChanged();
        }
        co_return;
    case Kind::finished: {
        self->m_transferSessions.remove(event.id);
        if (!target)
            co_return;
        if (media) {
            if (!record || record->state == DownloadState::downloaded())
                co_return;
            if (record->source.size && event.written != *record->source.size) {
                // The body was whole by its own account (a length it met, or a last chunk) but is not the file the
                // server described: a cut the transfer could not see, or another file. It must not play as the
                // title.
                if (const auto path = self->m_index.itemFile(target->itemID, target->fileName))
                    QFile::remove(*path);
                self->markFailed(target->itemID, true);
                co_return;
            }
            record->byteSize = event.written;
            record->state = DownloadState::downloaded();
            self->m_reportedProgress.remove(target->itemID);
            self->m_reportedWaiting.remove(target->itemID);
            self->save();
            self->notifyChanged();
            // The finished transfer frees a slot. The pump is not awaited, because that would hold
            // up the events behind this one.
            std::ignore = self->schedulePump();
            co_return;
        }
        const auto key = artworkKey(target->ownerID, target->artworkKind);
        if (!record) {
            // Another item may have asked for the same key since, so the entry goes only if it
            // still names this item.
            if (self->m_picturesInFlight.value(key) == target->itemID)
                self->m_picturesInFlight.remove(key);
            co_return;
        }
        const auto fileName = key + QStringLiteral(".img");
        const auto path = self->m_index.itemFile(target->itemID, fileName);
        if (path && isImageFile(*path)) {
            record->artwork.insert(key, fileName);
        } else {
            if (path)
                QFile::remove(*path);
            // Retries are remembered by key, not by item: the first bad file for a key is asked
            // for again, a second one is not, whichever item it came for.
            const bool firstTry = !self->m_pictureRetried.contains(key);
            self->m_pictureRetried.insert(key);
            const auto url = record->pictures ? record->pictures->find(key) : QMap<QString, QUrl>::const_iterator();
            if (firstTry && record->pictures && url != record->pictures->cend()) {
                co_await requestPicture(self, target->itemID, target->ownerID, target->artworkKind, *url);
                if (!self)
                    co_return;
                self->save();
                self->notifyChanged();
                co_return;
            }
        }
        self->m_picturesInFlight.remove(key);
        self->save();
        self->notifyChanged();
        co_return;
    }
    case Kind::failed:
    case Kind::unauthorized:
    case Kind::storageFailed: {
        // Must be read before the entry is removed below. A rejection counts against the sign-in
        // only if the transfer began in the current session: one started in session 3 and rejected
        // in session 4 fails its item without calling onUnauthorized, and so does an ID with no
        // entry.
        const auto started = self->m_transferSessions.find(event.id);
        const bool currentSignIn = event.kind == Kind::unauthorized && started != self->m_transferSessions.end()
            && *started == self->currentSession();
        self->m_transferSessions.remove(event.id);
        if (!target)
            co_return;
        if (event.kind == Kind::storageFailed)
            self->setStorageProblem(StorageError{event.problem});
        if (!media) {
            const auto key = artworkKey(target->ownerID, target->artworkKind);
            if (self->m_picturesInFlight.value(key) == target->itemID)
                self->m_picturesInFlight.remove(key);
            // This item is already marked as having tried the key, so the search passes it over
            // and another record that lists the picture can ask.
            co_await requestMissingPictures(self);
            co_return;
        }
        self->markFailed(target->itemID, !currentSignIn);
        if (currentSignIn && self->onUnauthorized)
            self->onUnauthorized();
        co_return;
    }
    case Kind::eventsFinished:
        co_return;
    }
}

} // namespace zavelo
