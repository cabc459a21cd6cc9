#include "screens/downloads/views/DownloadedEpisodeList.h"

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

namespace
{

bool sameEpisodes(const QList<DownloadRecord> &a, const QList<DownloadRecord> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &left, const auto &right) {
        return left.id() == right.id();
    });
}

} // namespace

DownloadsModel *DownloadedEpisodeList::model() const
{
    return m_model;
}

void DownloadedEpisodeList::setModel(DownloadsModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &DownloadsModel::recordsChanged, this, &DownloadedEpisodeList::refresh);
    Q_EMIT sourceChanged();
    refresh();
}

QString DownloadedEpisodeList::seriesID() const
{
    return m_seriesID;
}

void DownloadedEpisodeList::setSeriesID(const QString &seriesID)
{
    if (m_seriesID == seriesID)
        return;
    m_seriesID = seriesID;
    Q_EMIT sourceChanged();
    refresh();
}

QVariant DownloadedEpisodeList::seasonValue() const
{
    return m_season ? QVariant(*m_season) : QVariant();
}

void DownloadedEpisodeList::setSeasonValue(const QVariant &season)
{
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

/// A change that keeps the episodes where they were updates their rows in place, so that a transfer's progress
/// redraws its own row and a swiped row stays open.
void DownloadedEpisodeList::refresh()
{
    const auto season =
        DownloadGrouping::season(m_season, m_seriesID, m_model ? m_model->records() : QList<DownloadRecord>());
    QList<DownloadRecord> episodes = season ? season->episodes : QList<DownloadRecord>();
    m_found = season.has_value();
    if (!sameEpisodes(episodes, m_episodes)) {
        beginResetModel();
        m_episodes = std::move(episodes);
        endResetModel();
    } else {
        for (qsizetype i = 0; i < episodes.size(); ++i) {
            if (episodes[i] == m_episodes[i])
                continue;
            m_episodes[i] = std::move(episodes[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    Q_EMIT episodesChanged();
}

} // namespace zavelo
