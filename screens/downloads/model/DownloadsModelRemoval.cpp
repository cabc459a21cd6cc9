#include "screens/downloads/model/DownloadsModel.h"

#include <algorithm>

namespace zavelo
{

namespace
{

bool isDownloaded(const DownloadRecord &record)
{
    return record.state.kind == DownloadState::Kind::downloaded;
}

qint64 notDownloadedCount(const QList<DownloadRecord> &records)
{
    return std::count_if(records.begin(), records.end(), [](const DownloadRecord &record) {
        return !isDownloaded(record);
    });
}

/// What a removal frees: only the finished downloads hold their files' size.
qint64 downloadedSize(const QList<DownloadRecord> &records)
{
    qint64 total = 0;
    for (const DownloadRecord &record : records) {
        if (isDownloaded(record))
            total += record.byteSize;
    }
    return total;
}

QList<DownloadRecord> showEpisodes(const QString &seriesID, const QList<DownloadRecord> &records)
{
    QList<DownloadRecord> episodes;
    for (const DownloadRecord &record : records) {
        if (record.item.kind == ItemKind::episode && DownloadGrouping::seriesKey(record.item) == seriesID)
            episodes.append(record);
    }
    return episodes;
}

QString seasonLabel(std::optional<qint64> season)
{
    if (!season)
        return QStringLiteral("Episodes");
    return *season == 0 ? QStringLiteral("Specials") : QStringLiteral("Season %1").arg(*season);
}

QList<QString> idsOf(const QList<DownloadRecord> &records)
{
    QList<QString> ids;
    for (const DownloadRecord &record : records)
        ids.append(record.id());
    return ids;
}

Task<> nothingToDo()
{
    co_return;
}

} // namespace

SeasonDeletion DownloadsModel::deletionOf(const QString &seriesID,
                                          std::optional<qint64> season,
                                          const QString &label,
                                          const QList<DownloadRecord> &episodes,
                                          bool wholeShow) const
{
    const auto show = DownloadGrouping::show(seriesID, m_records);
    return SeasonDeletion{seriesID,
                          season,
                          show ? show->name : QStringLiteral("Unknown Show"),
                          label,
                          episodes.size(),
                          notDownloadedCount(episodes),
                          downloadedSize(episodes),
                          wholeShow};
}

void DownloadsModel::askToRemoveShow(const QString &seriesID)
{
    const auto episodes = showEpisodes(seriesID, m_records);
    if (!episodes.isEmpty())
        setSeasonDeletion(deletionOf(seriesID, std::nullopt, QString(), episodes, true));
}

void DownloadsModel::askToRemoveSeason(const QString &seriesID, std::optional<qint64> season)
{
    if (const auto held = DownloadGrouping::season(season, seriesID, m_records))
        setSeasonDeletion(deletionOf(seriesID, season, seasonLabel(season), held->episodes, false));
}

void DownloadsModel::cancelSeasonDeletion()
{
    setSeasonDeletion(std::nullopt);
}

Task<> DownloadsModel::removeShow(QString seriesID)
{
    setSeasonDeletion(std::nullopt);
    return removeGroup(idsOf(showEpisodes(seriesID, m_records)), [&seriesID](const SeasonStart &mark) {
        return mark.seriesID == seriesID;
    });
}

Task<> DownloadsModel::removeSeason(QString seriesID, std::optional<qint64> season)
{
    setSeasonDeletion(std::nullopt);
    const auto held = DownloadGrouping::season(season, seriesID, m_records);
    return removeGroup(held ? idsOf(held->episodes) : QList<QString>(), [&seriesID, &season](const SeasonStart &mark) {
        return mark.seriesID == seriesID && mark.season == season;
    });
}

/// Episodes whose start is still pending and that have no record yet go too, after the records.
Task<> DownloadsModel::removeGroup(QList<QString> itemIDs, const std::function<bool(const SeasonStart &)> &marked)
{
    QList<QString> pending;
    for (auto it = m_seasonStarts.cbegin(); it != m_seasonStarts.cend(); ++it) {
        if (marked(it.value()) && !itemIDs.contains(it.key()))
            pending.append(it.key());
    }
    std::sort(pending.begin(), pending.end());
    itemIDs.append(pending);
    for (const QString &itemID : itemIDs)
        removeStartMark(itemID);
    return removing(QPointer<DownloadsModel>(this), &m_service, std::move(itemIDs));
}

Task<> DownloadsModel::remove(QList<DownloadRecord> records)
{
    return m_service.removeItems(idsOf(records));
}

Task<> DownloadsModel::removeEntries(QList<DownloadGrouping::Entry> entries)
{
    QList<DownloadRecord> items;
    for (const DownloadGrouping::Entry &entry : entries) {
        if (const auto *show = std::get_if<DownloadGrouping::Show>(&entry.value))
            askToRemoveShow(show->seriesID);
        else
            items.append(std::get<DownloadRecord>(entry.value));
    }
    if (items.isEmpty())
        return nothingToDo();
    return remove(std::move(items));
}

RemoveAllState DownloadsModel::removeAllState() const
{
    switch (m_removal.kind) {
    case Removal::Kind::confirming:
        return {RemoveAllState::Kind::confirming, m_removal.count, m_removal.notDownloadedCount, m_removal.byteSize};
    case Removal::Kind::removing:
        return {RemoveAllState::Kind::removing};
    case Removal::Kind::none:
        break;
    }
    if (m_records.isEmpty())
        return {RemoveAllState::Kind::nothingToRemove};
    return {RemoveAllState::Kind::idle, m_records.size(), 0, downloadedSize(m_records)};
}

void DownloadsModel::askToRemoveAll()
{
    if (m_removal.kind == Removal::Kind::none && !m_records.isEmpty())
        setRemoval(Removal::confirming(m_records.size(), notDownloadedCount(m_records), downloadedSize(m_records)));
}

void DownloadsModel::cancelRemoveAll()
{
    if (m_removal.kind == Removal::Kind::confirming)
        setRemoval(Removal{});
}

Task<> DownloadsModel::removeAll()
{
    if (m_removal.kind == Removal::Kind::removing)
        return nothingToDo();
    setRemoval(Removal::removing());
    setSeasonStarts({});
    setSeasonDeletion(std::nullopt);
    return removingAll(QPointer<DownloadsModel>(this), &m_service);
}

Task<> DownloadsModel::removingAll(QPointer<DownloadsModel> model, DownloadService *service)
{
    co_await service->removeAll();
    if (!model)
        co_return;
    model->setRecords(service->records());
    model->setRemoval(Removal{});
}

void DownloadsModel::askToRemoveShowOf(const QString &seriesID)
{
    askToRemoveShow(seriesID);
}

void DownloadsModel::askToRemoveSeasonOf(const QString &seriesID, const QVariant &season)
{
    askToRemoveSeason(seriesID, season.isValid() ? std::optional(season.toLongLong()) : std::nullopt);
}

void DownloadsModel::confirmSeasonDeletion()
{
    if (!m_seasonDeletion)
        return;
    const SeasonDeletion deletion = *m_seasonDeletion;
    if (deletion.wholeShow)
        std::ignore = removeShow(deletion.seriesID);
    else
        std::ignore = removeSeason(deletion.seriesID, deletion.season);
}

void DownloadsModel::removeItems(const QStringList &itemIDs)
{
    QList<DownloadRecord> chosen;
    for (const QString &itemID : itemIDs) {
        if (const auto held = record(itemID))
            chosen.append(*held);
    }
    std::ignore = remove(std::move(chosen));
}

void DownloadsModel::confirmRemoveAll()
{
    std::ignore = removeAll();
}

} // namespace zavelo
