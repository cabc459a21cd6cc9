#pragma once

#include "core/StorageError.h"
#include "core/contracts/BackgroundActivity.h"
#include "core/contracts/DownloadService.h"
#include "downloads/DownloadIndex.h"
#include "downloads/DownloadPlanner.h"
#include "downloads/DownloadTransport.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QUuid>

namespace zavelo
{

/// The download service: the records and their store, the queue of media transfers (two at a time), the
/// pictures, removals and the transport's events. Main thread, except the saves of the store, which run on its
/// disk thread; its tasks hold it weakly.
class Downloader : public QObject, public DownloadService
{
    Q_OBJECT

public:
    /// A removal under way; a new start of the same item waits for `task` before it writes a record.
    struct Removal {
        QUuid token;
        Task<> task;
    };

    Downloader(DownloadIndex index,
               DownloadTransport &transport,
               DownloadPlanner &planner,
               BackgroundActivity *planningActivity,
               QObject *parent = nullptr);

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

    std::optional<StorageError> storageProblem() const override
    {
        return m_storageProblem;
    }
    /// The launch reconcile, for callers that must not act before it has settled the records.
    Task<> reconciled() const;

    /// Called when the server rejected a transfer of the current sign-in session.
    std::function<void()> onUnauthorized;
    /// The application's sign-in session counter.
    std::function<qint64()> currentSession = [] {
        return qint64(0);
    };

private:
    struct PlanAnswer {
        qsizetype index = 0;
        Result<DownloadPlan> result;
    };

    // Queries and bookkeeping.
    DownloadRecord displayed(const DownloadRecord &record) const;
    const DownloadRecord *record(const QString &itemID) const;
    DownloadRecord *record(const QString &itemID);
    std::optional<QString> pictureFile(const QString &key) const;
    void notifyChanged();
    void save();
    /// Keeps the disk's latest refusal (or its end) and announces the change.
    void setStorageProblem(std::optional<StorageError> problem);
    void markFailed(const QString &itemID, bool pump);
    bool needsStart(const Item &item) const;
    void endStart(const QString &itemID, const QUuid &token);
    qsizetype activeTransferCount() const;
    Task<> schedulePump();
    Task<> startRemoval(const QList<QString> &itemIDs);
    /// Deletes the items' folders on the disk thread, after the saves asked for earlier.
    Task<> removeItemFolders(QList<QString> itemIDs);
    void forgetTransferSessions(const QString &itemID);

    // Pictures.
    bool needsPicture(const DownloadRecord &record, const QString &key) const;
    bool usesPicture(const DownloadRecord &record, const QString &key) const;
    void handOverPictures(const DownloadRecord &removed);
    void dropInvalidPictures();

    // Tasks: they hold the downloader weakly and check it after every await.
    static Task<> nextTurn();
    static Task<> joined(Task<> shared);
    static Task<> eventLoop(QPointer<Downloader> self, AsyncStream<TransportEvent> events);
    static Task<> handle(QPointer<Downloader> self, TransportEvent event);
    static Task<> reconcile(QPointer<Downloader> self, QSet<QString> loaded);
    static Task<Result<void>> startDownload(QPointer<Downloader> self, Item item);
    static Task<Result<void>> enqueue(QPointer<Downloader> self, DownloadPlan plan, QUuid token);
    static Task<QList<DownloadStartFailure>> startBatch(QPointer<Downloader> self, QList<Item> items);
    static Task<QList<DownloadStartFailure>> planAll(QPointer<Downloader> self, QList<Item> pending, QUuid token);
    static Task<PlanAnswer> planOne(qsizetype index, Task<Result<DownloadPlan>> plan);
    static Task<> runPump(QPointer<Downloader> self);
    static Task<> pumpOnce(QPointer<Downloader> self);
    static Task<>
    requestPicture(QPointer<Downloader> self, QString itemID, QString ownerID, ArtworkKind kind, QUrl url);
    static Task<> requestMissingPictures(QPointer<Downloader> self);
    static Task<> removeTargets(QPointer<Downloader> self, QList<QString> itemIDs);
    static Task<> finishRemoval(QPointer<Downloader> self, QList<QString> itemIDs, QUuid token);
    static Task<> removeEverything(QPointer<Downloader> self);
    static Task<> applyCellular(QPointer<Downloader> self, bool allowed);

    QList<DownloadRecord> m_stored;
    DownloadNetwork m_network = DownloadNetwork::unrestricted;
    std::optional<bool> m_allowsCellular;
    QSet<QString> m_reportedWaiting;
    DownloadIndex m_index;
    DownloadTransport &m_transport;
    DownloadPlanner &m_planner;
    QHash<QString, QUuid> m_starting;
    BackgroundActivity *m_planningActivity = nullptr;
    std::map<QUuid, AsyncStream<DownloadChange>::Continuation> m_subscribers;
    std::optional<Task<>> m_eventTask;
    QHash<QString, double> m_reportedProgress;
    QSet<QString> m_removed;
    std::optional<Task<>> m_reconciling;
    std::optional<Task<>> m_pumping;
    bool m_pumpAgain = false;
    QHash<QString, qint64> m_transferSessions;
    QHash<QString, QString> m_picturesInFlight;
    QSet<QString> m_pictureRetried;
    QHash<QString, QSet<QString>> m_picturesTried;
    QHash<QString, Removal> m_removals;
    std::optional<StorageError> m_storageProblem;
    /// The index and record files are written here, one save after another in the order they were asked for: a
    /// slow disk must not hold up the window. Destroyed first: its destructor waits for the saves under way.
    QThreadPool m_disk;
};

} // namespace zavelo
