/*
 * Offers one season's downloaded episodes as model rows. A new season set here, or a new show,
 * model or records change noticed by the base class, ends in `refresh`, which groups the records
 * again and swaps in the episodes found.
 */
#include "screens/downloads/views/DownloadedEpisodeList.h"

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

QVariant DownloadedEpisodeList::seasonValue() const
{
    return m_season ? QVariant(*m_season) : QVariant();
}

void DownloadedEpisodeList::setSeasonValue(const QVariant &season)
{
    // No number is a season of its own here, distinct from season 0.
    const auto number = season.isValid() && !season.isNull() ? std::optional(season.toLongLong()) : std::nullopt;
    if (m_season == number)
        return;
    m_season = number;
    Q_EMIT sourceChanged();
    refresh();
}

QString DownloadedEpisodeList::title() const
{
    return WideDownloadsRules::seasonTitle(m_season);
}

bool DownloadedEpisodeList::found() const
{
    return m_found;
}

int DownloadedEpisodeList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_episodes.size());
}

QVariant DownloadedEpisodeList::data(const QModelIndex &index, int role) const
{
    // This also turns away a row past the end, so the indexing below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DownloadRecord &record = m_episodes[index.row()];
    switch (role) {
    case itemIDRole:
        return record.id();
    case recordRole:
        return QVariant::fromValue(record);
    default:
        return {};
    }
}

QHash<int, QByteArray> DownloadedEpisodeList::roleNames() const
{
    return {{itemIDRole, "itemID"}, {recordRole, "record"}};
}

void DownloadedEpisodeList::refresh()
{
    const auto season = DownloadGrouping::season(m_season, seriesID(), records());
    // Set before the rows change, so a handler of the model's own signals already reads the new
    // value.
    m_found = season.has_value();
    replaceRows(m_episodes, season ? season->episodes : QList<DownloadRecord>());
    Q_EMIT episodesChanged();
}

} // namespace zavelo
