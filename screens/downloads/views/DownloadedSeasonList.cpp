#include "screens/downloads/views/DownloadedSeasonList.h"

#include "screens/browse/texts/DownloadTexts.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

namespace
{

bool sameSeasons(const QList<DownloadGrouping::Season> &a, const QList<DownloadGrouping::Season> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &left, const auto &right) {
        return left.id() == right.id();
    });
}

} // namespace

DownloadsModel *DownloadedSeasonList::model() const
{
    return m_model;
}

void DownloadedSeasonList::setModel(DownloadsModel *model)
{
    if (m_model == model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &DownloadsModel::recordsChanged, this, &DownloadedSeasonList::refresh);
    Q_EMIT sourceChanged();
    refresh();
}

QString DownloadedSeasonList::seriesID() const
{
    return m_seriesID;
}

void DownloadedSeasonList::setSeriesID(const QString &seriesID)
{
    if (m_seriesID == seriesID)
        return;
    m_seriesID = seriesID;
    Q_EMIT sourceChanged();
    refresh();
}

QString DownloadedSeasonList::showName() const
{
    return m_showName;
}

int DownloadedSeasonList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_seasons.size());
}

QVariant DownloadedSeasonList::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DownloadGrouping::Season &season = m_seasons[index.row()];
    switch (role) {
    case seasonKeyRole:
        return season.id();
    case numberRole:
        return season.number ? QVariant(*season.number) : QVariant();
    case labelRole:
        return WideDownloadsRules::seasonTitle(season.number);
    case lineRole:
        return episodeCountAndSize(season.episodes.size(), season.byteSize());
    case itemRole:
        return QVariant::fromValue(season.item());
    default:
        return {};
    }
}

QHash<int, QByteArray> DownloadedSeasonList::roleNames() const
{
    return {{seasonKeyRole, "seasonKey"},
            {numberRole, "number"},
            {labelRole, "label"},
            {lineRole, "line"},
            {itemRole, "item"}};
}

/// A change that keeps the seasons where they were updates their rows in place, so a swiped row stays open.
void DownloadedSeasonList::refresh()
{
    const QList<DownloadRecord> records = m_model ? m_model->records() : QList<DownloadRecord>();
    QList<DownloadGrouping::Season> seasons = DownloadGrouping::seasons(m_seriesID, records);
    const auto show = DownloadGrouping::show(m_seriesID, records);
    m_showName = show ? show->name : QString();
    if (!sameSeasons(seasons, m_seasons)) {
        beginResetModel();
        m_seasons = std::move(seasons);
        endResetModel();
    } else if (seasons != m_seasons) {
        m_seasons = std::move(seasons);
        Q_EMIT dataChanged(index(0), index(int(m_seasons.size()) - 1));
    }
    Q_EMIT seasonsChanged();
}

} // namespace zavelo
