#include "screens/downloads/model/DownloadsModel.h"

#include "artwork/ArtworkLoader.h"
#include "screens/browse/DownloadsPath.h"
#include "screens/browse/ItemMenuDownload.h"
#include "screens/downloads/DownloadProgress.h"
#include "screens/downloads/model/LocalArtworkSource.h"
#include "screens/settings/AbstractSettingsModel.h"

#include <QNetworkAccessManager>
#include <algorithm>

namespace zavelo
{

namespace
{

/// The items whose record came, went or differs between two lists.
QList<QString> changedItems(const QList<DownloadRecord> &before, const QList<DownloadRecord> &after)
{
    QHash<QString, const DownloadRecord *> old;
    for (const DownloadRecord &record : before)
        old.insert(record.id(), &record);
    QList<QString> changed;
    for (const DownloadRecord &record : after) {
        const auto held = old.take(record.id());
        if (!held || !(*held == record))
            changed.append(record.id());
    }
    for (auto it = old.cbegin(); it != old.cend(); ++it)
        changed.append(it.key());
    return changed;
}

} // namespace

DownloadsModel::DownloadsModel(DownloadService &service,
                               AbstractSettingsModel *settings,
                               DownloadsQueries queries,
                               QObject *parent)
    : AbstractDownloadsModel(parent)
    , m_service(service)
    , m_settings(settings)
    , m_queries(std::move(queries))
{
    if (!m_queries.sessionGeneration)
        m_queries.sessionGeneration = [] {
            return qint64(0);
        };
    m_records = service.records();
    m_hasRecords = !m_records.isEmpty();
    if (const auto problem = service.storageProblem())
        m_storageProblem = problem->description;

    // The service lives on the main thread, as the store does, so the lookup answers at once.
    auto source = std::make_shared<LocalArtworkSource>([&service](const QString &itemID, ArtworkKind kind) {
        return service.pictureURL(itemID, kind);
    });
    auto *files = new QNetworkAccessManager(this);
    m_artwork = std::make_unique<ArtworkStore>(std::move(source), artworkLoader(*files));

    if (settings)
        connect(settings, &AbstractSettingsModel::downloadsChanged, this, &DownloadsModel::downloadSettingsChanged);

    m_watcher = follow(QPointer<DownloadsModel>(this), service.updates());
    refreshStillSignature();
}

DownloadsModel::~DownloadsModel()
{
    if (m_watcher)
        m_watcher->cancel();
}

Task<> DownloadsModel::follow(QPointer<DownloadsModel> model, AsyncStream<DownloadChange> changes)
{
    for (;;) {
        const auto change = co_await changes.next();
        if (!change || !model)
            co_return;
        model->reload();
    }
}

void DownloadsModel::reload()
{
    setStorageProblem(m_service.storageProblem() ? std::optional(m_service.storageProblem()->description)
                                                 : std::nullopt);
    setRecords(m_service.records());
}

void DownloadsModel::setRecords(QList<DownloadRecord> records)
{
    const auto changed = changedItems(m_records, records);
    const bool differs = !(records == m_records);
    m_records = std::move(records);
    if (differs) {
        Q_EMIT recordsChanged();
        Q_EMIT removeAllStateChanged();
        Q_EMIT recordItemsChanged(changed);
    }
    recordsChange(changed);
}

void DownloadsModel::recordsChange(const QList<QString> &)
{
    const bool has = !m_records.isEmpty();
    if (has != m_hasRecords) {
        m_hasRecords = has;
        Q_EMIT hasRecordsChanged();
    }
    setPath(DownloadGrouping::prunePath(m_path, m_records));
    if (m_records.isEmpty() && m_removal.kind == Removal::Kind::confirming)
        setRemoval(Removal{});
    refreshStillSignature();
    ++m_recordsVersion;
    Q_EMIT recordsRead();
}

QList<DownloadRecord> DownloadsModel::records() const
{
    return m_records;
}

bool DownloadsModel::offline() const
{
    return m_offline;
}

void DownloadsModel::setOffline(bool offline)
{
    if (offline == m_offline)
        return;
    m_offline = offline;
    Q_EMIT offlineChanged();
}

bool DownloadsModel::offlineAccountShown() const
{
    return m_offlineAccountShown;
}

void DownloadsModel::setOfflineAccountShown(bool shown)
{
    if (shown == m_offlineAccountShown)
        return;
    m_offlineAccountShown = shown;
    Q_EMIT offlineAccountShownChanged();
}

RouteStack DownloadsModel::path() const
{
    return m_path;
}

void DownloadsModel::setPath(RouteStack path)
{
    if (path == m_path)
        return;
    m_path = std::move(path);
    Q_EMIT pathChanged();
}

qsizetype DownloadsModel::pathCount() const
{
    return m_path.size();
}

void DownloadsModel::removeLastRoute()
{
    if (!m_path.isEmpty())
        setPath(m_path.first(m_path.size() - 1));
}

const QHash<QString, SeasonStart> &DownloadsModel::seasonStarts() const
{
    return m_seasonStarts;
}

void DownloadsModel::setSeasonStarts(QHash<QString, SeasonStart> starts)
{
    m_seasonStarts = std::move(starts);
    Q_EMIT seasonStartsChanged();
}

std::optional<SeasonDeletion> DownloadsModel::seasonDeletion() const
{
    return m_seasonDeletion;
}

void DownloadsModel::setSeasonDeletion(std::optional<SeasonDeletion> deletion)
{
    if (deletion == m_seasonDeletion)
        return;
    m_seasonDeletion = std::move(deletion);
    Q_EMIT seasonDeletionChanged();
}

std::optional<UnsupportedDownload> DownloadsModel::unsupportedAlert() const
{
    return m_unsupportedAlert;
}

void DownloadsModel::setUnsupportedAlert(std::optional<UnsupportedDownload> alert)
{
    if (alert == m_unsupportedAlert)
        return;
    m_unsupportedAlert = std::move(alert);
    Q_EMIT unsupportedAlertChanged();
}

Removal DownloadsModel::removal() const
{
    return m_removal;
}

void DownloadsModel::setRemoval(Removal removal)
{
    if (removal == m_removal)
        return;
    m_removal = removal;
    Q_EMIT removalChanged();
    Q_EMIT removeAllStateChanged();
}

std::optional<QString> DownloadsModel::storageProblem() const
{
    return m_storageProblem;
}

void DownloadsModel::setStorageProblem(std::optional<QString> problem)
{
    if (problem == m_storageProblem)
        return;
    m_storageProblem = std::move(problem);
    Q_EMIT storageProblemChanged();
}

DownloadService *DownloadsModel::service() const
{
    return &m_service;
}

ArtworkStore *DownloadsModel::artwork() const
{
    return m_artwork.get();
}

qint64 DownloadsModel::recordsVersion() const
{
    return m_recordsVersion;
}

std::optional<DownloadRecord> DownloadsModel::record(const QString &itemID) const
{
    const auto found = std::find_if(m_records.begin(), m_records.end(), [&itemID](const DownloadRecord &record) {
        return record.id() == itemID;
    });
    if (found == m_records.end())
        return std::nullopt;
    return *found;
}

ui::DownloadButtonState DownloadsModel::state(const QString &itemID) const
{
    return itemMenuDownload(m_records, itemID);
}

qint64 DownloadsModel::totalByteSize() const
{
    qint64 total = 0;
    for (const DownloadRecord &record : m_records)
        total += record.byteSize;
    return total;
}

bool DownloadsModel::isDownloaded(const QString &itemID) const
{
    const auto held = record(itemID);
    return held && held->state.kind == DownloadState::Kind::downloaded;
}

QString DownloadsModel::statusLine(const QString &itemID) const
{
    const auto held = record(itemID);
    return held ? DownloadProgress::statusLine(*held) : QString();
}

QVariantList DownloadsModel::pathValue() const
{
    QVariantList routes;
    for (const Route &route : m_path)
        routes.append(QVariant::fromValue(route));
    return routes;
}

void DownloadsModel::setPathValue(const QVariantList &path)
{
    RouteStack routes;
    for (const QVariant &route : path)
        routes.append(route.value<Route>());
    setPath(std::move(routes));
}

QVariant DownloadsModel::seasonDeletionValue() const
{
    return m_seasonDeletion ? QVariant::fromValue(*m_seasonDeletion) : QVariant();
}

QVariant DownloadsModel::unsupportedAlertValue() const
{
    return m_unsupportedAlert ? QVariant::fromValue(*m_unsupportedAlert) : QVariant();
}

QVariant DownloadsModel::storageProblemValue() const
{
    return m_storageProblem ? QVariant(*m_storageProblem) : QVariant();
}

} // namespace zavelo
