#pragma once

#include "core/contracts/DownloadService.h"
#include "tests/support/ScriptedCall.h"

#include <QHash>
#include <QList>
#include <QUrl>
#include <vector>

namespace zavelo::test
{

/// A download service whose records the test sets and whose asynchronous calls wait until the test answers them.
/// Calls left unanswered are answered when the fake goes, so that no caller is left suspended.
class FakeDownloadService final : public DownloadService
{
public:
    ~FakeDownloadService() override;

    QList<DownloadRecord> held;
    std::optional<StorageError> problem;
    /// Where the pictures are: "<folder>/<item id>/<item id>-<kind>.img", looked for on every lookup.
    QString pictureFolder;
    mutable qsizetype pictureLookups = 0;

    QList<Call<Result<void>>> downloads;
    QList<Call<QList<DownloadStartFailure>>> batches;
    QList<QList<Item>> batchItems;
    QList<Call<bool>> removals;
    QList<QList<QString>> removedIDs;
    QList<Call<bool>> removeAlls;
    QList<std::pair<QString, UserData>> userDataWrites;

    /// Sends a change notice, as the engine does after a change.
    void notify();
    /// Stores `records` and sends a notice.
    void setRecords(QList<DownloadRecord> records);

    QList<DownloadRecord> records() const override;
    std::optional<DownloadState> state(const QString &itemID) const override;
    std::optional<QUrl> fileURL(const QString &itemID) const override;
    std::optional<QUrl> pictureURL(const QString &itemID, ArtworkKind kind) const override;
    Task<Result<void>> download(Item item) override;
    Task<QList<DownloadStartFailure>> downloadItems(QList<Item> items) override;
    Task<> remove(QString itemID) override;
    Task<> removeItems(QList<QString> itemIDs) override;
    Task<> removeAll() override;
    Task<> setAllowsCellular(bool allowed) override;
    void networkChanged(DownloadNetwork network) override;
    Task<> pump() override;
    void updateUserData(const QString &itemID, const UserData &userData) override;
    void updateSegments(const QString &itemID, const QList<MediaSegment> &segments) override;
    AsyncStream<DownloadChange> updates() override;
    std::optional<StorageError> storageProblem() const override;

private:
    /// One per subscriber, as the engine keeps them.
    std::vector<AsyncStream<DownloadChange>::Continuation> m_updates;
};

} // namespace zavelo::test
