/*
 * Offers the downloaded seasons of one show as model rows, along with the show's name. The base
 * class calls `refresh` when the model, the show or the records change, and `refresh` groups the
 * records again. A row's texts are worked out from its Season when `data` is asked for them, not
 * stored.
 */
#include "screens/downloads/views/DownloadedSeasonList.h"

#include "screens/downloads/views/WideDownloadsRules.h"
#include "screens/texts/DownloadTexts.h"

namespace zavelo
{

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
        // Undefined for a season without a number, the form DownloadedEpisodeList's `season` and
        // DownloadRows::seasonRoute take.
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

void DownloadedSeasonList::refresh()
{
    // Read once, so that the name and the seasons come from the same records.
    const QList<DownloadRecord> records = this->records();
    const auto show = DownloadGrouping::show(seriesID(), records);
    m_showName = show ? show->name : QString();
    replaceRows(m_seasons, DownloadGrouping::seasons(seriesID(), records));
    Q_EMIT seasonsChanged();
}

} // namespace zavelo
