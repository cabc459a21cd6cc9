#pragma once

#include "artwork/ArtworkStore.h"
#include "screens/detail/DownloadOffer.h"
#include "screens/detail/SeasonDownloadSummary.h"
#include "screens/downloads/AbstractDownloadsModel.h"
#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/UnsupportedDownload.h"
#include "screens/downloads/model/DownloadsModelTypes.h"
#include "screens/texts/DownloadTexts.h"
#include "shell/Route.h"
#include "ui/components/DownloadButtonState.h"

#include <QHash>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zavelo
{

/// The downloads screens' model: the download service's records as they change, the downloads pages' path, the
/// alerts and prompts of downloading and removing, and the bookkeeping of downloaded titles' user data and
/// pictures. One for the life of the process, on the main thread.
// The base is spelt in full: QML's type registration reads its name as written here.
class DownloadsModel final : public zavelo::AbstractDownloadsModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the application model")
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY hasRecordsChanged)
    Q_PROPERTY(bool offline READ offline WRITE setOffline NOTIFY offlineChanged)
    Q_PROPERTY(bool offlineAccountShown READ offlineAccountShown WRITE setOfflineAccountShown NOTIFY
                   offlineAccountShownChanged)
    Q_PROPERTY(QVariantList path READ pathValue WRITE setPathValue NOTIFY pathChanged)
    Q_PROPERTY(QVariant seasonDeletion READ seasonDeletionValue NOTIFY seasonDeletionChanged)
    Q_PROPERTY(QVariant unsupportedAlert READ unsupportedAlertValue NOTIFY unsupportedAlertChanged)
    Q_PROPERTY(zavelo::RemoveAllState removeAllState READ removeAllState NOTIFY removeAllStateChanged)
    Q_PROPERTY(QVariant storageProblem READ storageProblemValue NOTIFY storageProblemChanged)
    Q_PROPERTY(qint64 totalByteSize READ totalByteSize NOTIFY recordsChanged)
    Q_PROPERTY(zavelo::ArtworkStore *artwork READ artwork CONSTANT)

public:
    DownloadsModel(DownloadService &service,
                   AbstractSettingsModel *settings,
                   DownloadsQueries queries = {},
                   QObject *parent = nullptr);
    /// Stops following the service.
    ~DownloadsModel() override;

    // Observed state. A write of the value held sends no notice; every write of the season starts does.
    QList<DownloadRecord> records() const override;
    /// An equal list is stored without a notice; the records change runs either way.
    void setRecords(QList<DownloadRecord> records);
    bool offline() const override;
    void setOffline(bool offline) override;
    bool offlineAccountShown() const override;
    void setOfflineAccountShown(bool shown);
    RouteStack path() const;
    void setPath(RouteStack path);
    qsizetype pathCount() const override;
    void removeLastRoute() override;
    const QHash<QString, SeasonStart> &seasonStarts() const;
    void setSeasonStarts(QHash<QString, SeasonStart> starts);
    std::optional<SeasonDeletion> seasonDeletion() const;
    void setSeasonDeletion(std::optional<SeasonDeletion> deletion);
    std::optional<UnsupportedDownload> unsupportedAlert() const;
    void setUnsupportedAlert(std::optional<UnsupportedDownload> alert);
    Removal removal() const;
    void setRemoval(Removal removal);
    /// The disk's refusal as the service last reported it, with the system's reason.
    std::optional<QString> storageProblem() const;

    DownloadService *service() const override;
    ArtworkStore *artwork() const;
    /// Raised by every records change; what the picture caches are stamped with.
    qint64 recordsVersion() const;

    // Lookups.
    std::optional<DownloadRecord> record(const QString &itemID) const;
    ui::DownloadButtonState state(const QString &itemID) const;
    qint64 totalByteSize() const;
    Q_INVOKABLE bool isDownloaded(const QString &itemID) const;
    /// The row's second line; the views read `downloadSettingsChanged` too, so that it follows the settings.
    Q_INVOKABLE QString statusLine(const QString &itemID) const;

    // Offers and retries.
    Task<std::optional<ZaveloError>> requestDownload(Item item, DownloadOffer offer);
    Task<> retry(Item item);
    Q_INVOKABLE void retryItem(const QString &itemID);
    Q_INVOKABLE void dismissUnsupportedAlert();

    // Playing.
    /// Plays a finished download from where it was left: online through the ordinary play request, else the copy.
    Q_INVOKABLE void playDownload(const QString &itemID);
    /// Plays `record` by the same rule with another start mode.
    void route(const DownloadRecord &record, PlaybackStartMode mode);
    static OfflineLaunch offlineLaunch(const QList<DownloadRecord> &records);

    // User data.
    void recordUserData(const UserData &userData, const QString &itemID) override;
    Task<> applyServerUserData(QString itemID, UserData userData, qint64 stamp) override;
    void markSyncFloor(const QList<QString> &itemIDs) override;

    // Pictures.
    std::optional<ArtworkKind> storedKind(const Item &item);
    QList<ArtworkKind> artworkKinds(const Item &item);
    std::optional<DownloadStill> still(const QString &seriesID, const std::optional<DownloadGrouping::Season> &season);

    // Season starts.
    SeasonDownloadSummary seasonDownloadState(const QList<Item> &episodes) const;
    Task<std::optional<SeasonStartFailure>> startDownloads(QList<Item> episodes);
    Task<> cancelEpisodeDownloads(QList<Item> episodes);
    Task<> removeEpisodeDownloads(QList<Item> episodes);
    Task<std::optional<SeasonStartFailure>> downloadMissingEpisodes(QList<Item> episodes);

    // Removals.
    void askToRemoveShow(const QString &seriesID);
    void askToRemoveSeason(const QString &seriesID, std::optional<qint64> season);
    Task<> removeShow(QString seriesID);
    Task<> removeSeason(QString seriesID, std::optional<qint64> season);
    Q_INVOKABLE void cancelSeasonDeletion();
    Task<> remove(QList<DownloadRecord> records);
    Task<> removeEntries(QList<DownloadGrouping::Entry> entries);
    RemoveAllState removeAllState() const;
    Q_INVOKABLE void askToRemoveAll();
    Q_INVOKABLE void cancelRemoveAll();
    Task<> removeAll();

    // What the views call.
    Q_INVOKABLE void askToRemoveShowOf(const QString &seriesID);
    Q_INVOKABLE void askToRemoveSeasonOf(const QString &seriesID, const QVariant &season);
    /// Confirms the open season or show prompt.
    Q_INVOKABLE void confirmSeasonDeletion();
    Q_INVOKABLE void removeItems(const QStringList &itemIDs);
    Q_INVOKABLE void confirmRemoveAll();

Q_SIGNALS:
    void hasRecordsChanged();
    void seasonStartsChanged();
    void seasonDeletionChanged();
    void unsupportedAlertChanged();
    void removalChanged();
    void removeAllStateChanged();
    void storageProblemChanged();
    void downloadSettingsChanged();
    /// The items whose record came, went or changed in a records change, so that lists update their rows in place.
    void recordItemsChanged(const QList<QString> &itemIDs);

private:
    static Task<> follow(QPointer<DownloadsModel> model, AsyncStream<DownloadChange> changes);
    static Task<>
    applyingServerUserData(QPointer<DownloadsModel> model, QString itemID, UserData userData, qint64 stamp);
    static Task<std::optional<SeasonStartFailure>>
    starting(QPointer<DownloadsModel> model, DownloadService *service, QList<Item> episodes);
    /// Removes the items, then reads the records again while the model exists.
    static Task<> removing(QPointer<DownloadsModel> model, DownloadService *service, QList<QString> itemIDs);
    static Task<> removingAll(QPointer<DownloadsModel> model, DownloadService *service);
    Task<> removeGroup(QList<QString> itemIDs, const std::function<bool(const SeasonStart &)> &marked);
    /// The service's records and storage problem, read again.
    void reload();
    void recordsChange(const QList<QString> &changedItems);
    void refreshStillSignature();
    void setStorageProblem(std::optional<QString> problem);
    void removeStartMark(const QString &itemID);
    SeasonDeletion deletionOf(const QString &seriesID,
                              std::optional<qint64> season,
                              const QString &label,
                              const QList<DownloadRecord> &episodes,
                              bool wholeShow) const;
    QVariantList pathValue() const;
    void setPathValue(const QVariantList &path);
    QVariant seasonDeletionValue() const;
    QVariant unsupportedAlertValue() const;
    QVariant storageProblemValue() const;

    DownloadService &m_service;
    QPointer<AbstractSettingsModel> m_settings;

    bool m_offlineAccountShown = false;
    QList<DownloadRecord> m_records;
    bool m_hasRecords = false;
    bool m_offline = false;
    RouteStack m_path;
    std::unique_ptr<ArtworkStore> m_artwork;
    DownloadsQueries m_queries;
    QHash<QString, qint64> m_ownerWrites;
    QHash<QString, qint64> m_syncFloor;
    QHash<QString, SeasonStart> m_seasonStarts;
    std::optional<SeasonDeletion> m_seasonDeletion;
    std::optional<UnsupportedDownload> m_unsupportedAlert;
    Removal m_removal;
    std::optional<QString> m_storageProblem;
    QHash<QString, std::pair<ArtworkKind, qint64>> m_storedKinds;
    QHash<QString, std::pair<DownloadStill, qint64>> m_stillCache;
    qint64 m_recordsVersion = 0;
    QHash<QString, StillSignature> m_stillSignature;
    std::optional<Task<>> m_watcher;
};

} // namespace zavelo
