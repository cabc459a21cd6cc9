#pragma once

#include "core/DownloadRecord.h"
#include "core/Result.h"
#include "core/StorageError.h"
#include "core/async/AsyncStream.h"
#include "core/async/Task.h"

#include <QUrl>
#include <optional>

namespace zavelo
{

/// A change of the download records; carries nothing, the receiver reads the service again.
struct DownloadChange {
};

/// The offline download service. Main thread only; the synchronous calls answer from memory.
class DownloadService
{
public:
    virtual ~DownloadService() = default;

    /// Every record, each with the state to display.
    virtual QList<DownloadRecord> records() const = 0;
    virtual std::optional<DownloadState> state(const QString &itemID) const = 0;
    /// The finished media file, when the download is complete and the file exists.
    virtual std::optional<QUrl> fileURL(const QString &itemID) const = 0;
    virtual std::optional<QUrl> pictureURL(const QString &itemID, ArtworkKind kind) const = 0;
    /// Starts the download unless a record exists that has not failed.
    virtual Task<Result<void>> download(Item item) = 0;
    /// The titles that could not be started, in the order given.
    virtual Task<QList<DownloadStartFailure>> downloadItems(QList<Item> items) = 0;
    virtual Task<> remove(QString itemID) = 0;
    /// One after another, in the order given, unless the service removes several at once itself.
    virtual Task<> removeItems(QList<QString> itemIDs);
    virtual Task<> removeAll() = 0;
    virtual Task<> setAllowsCellular(bool allowed) = 0;
    virtual void networkChanged(DownloadNetwork network) = 0;
    /// Starts queued transfers.
    virtual Task<> pump() = 0;
    virtual void updateUserData(const QString &itemID, const UserData &userData) = 0;
    virtual void updateSegments(const QString &itemID, const QList<MediaSegment> &segments) = 0;
    /// A new stream of change notices for one subscriber.
    virtual AsyncStream<DownloadChange> updates() = 0;
    /// The disk's latest refusal (a folder it would not create, a file it would not take, with the system's reason),
    /// until a download starts cleanly again. It is not the server's fault and is shown as what it is; a change of it
    /// comes with a notice on `updates`, as a change of the records does.
    virtual std::optional<StorageError> storageProblem() const = 0;
};

} // namespace zavelo
