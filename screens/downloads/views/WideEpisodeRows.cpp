/*
 * Cuts one season's episode records into lines of columns cells and serves them as rows. The
 * series, the season, the model and the column count all feed refresh, which looks the season up
 * afresh and compares the new lines with the held ones by episode id. The lines are replaced first
 * and the probe and found flag after them, each signalled just when it changed.
 */
#include "screens/downloads/views/WideEpisodeRows.h"

#include "screens/downloads/DownloadGrouping.h"
#include "screens/downloads/model/DownloadsModel.h"

namespace zavelo
{

namespace
{

QStringList idsOf(const QList<DownloadRecord> &line)
{
    QStringList ids;
    for (const DownloadRecord &record : line)
        ids.append(record.id());
    return ids;
}

} // namespace

QString WideEpisodeRows::seriesID() const
{
    return m_seriesID;
}

void WideEpisodeRows::setSeriesID(const QString &seriesID)
{
    if (seriesID == m_seriesID)
        return;
    m_seriesID = seriesID;
    refresh();
    Q_EMIT seriesIDChanged();
}

QVariant WideEpisodeRows::seasonValue() const
{
    return m_season ? QVariant(*m_season) : QVariant();
}

void WideEpisodeRows::setSeasonValue(const QVariant &season)
{
    // Undefined and null both stand for no number, which is a different season from number 0.
    const auto number = season.isValid() && !season.isNull() ? std::optional(season.toLongLong()) : std::nullopt;
    if (number == m_season)
        return;
    m_season = number;
    refresh();
    Q_EMIT seasonChanged();
}

bool WideEpisodeRows::found() const
{
    return m_found;
}

QVariant WideEpisodeRows::probe() const
{
    return m_probe ? QVariant::fromValue(*m_probe) : QVariant();
}

std::optional<DownloadRecord> WideEpisodeRows::probeOf(const QList<DownloadRecord> &episodes)
{
    std::optional<DownloadRecord> longest;
    for (const DownloadRecord &record : episodes) {
        // The strict comparison keeps the earlier of two equally long names, and the first record
        // is taken even if its name is empty.
        if (!longest || record.item.name.size() > longest->item.name.size())
            longest = record;
    }
    return longest;
}

int WideEpisodeRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant WideEpisodeRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QList<DownloadRecord> &line = m_lines.at(index.row());
    switch (role) {
    case idsRole:
        return idsOf(line);
    case recordsRole: {
        QVariantList records;
        for (const DownloadRecord &record : line)
            records.append(QVariant::fromValue(record));
        return records;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> WideEpisodeRows::roleNames() const
{
    return {{idsRole, "ids"}, {recordsRole, "records"}};
}

void WideEpisodeRows::removeSeason() const
{
    // Asks nothing unless the last refresh found the season, so a page whose season has gone makes
    // no request.
    if (DownloadsModel *downloads = model(); downloads && m_found)
        downloads->askToRemoveSeason(m_seriesID, m_season);
}

void WideEpisodeRows::refresh()
{
    // No model and no matching season end the same way: no episodes, no lines, no probe, and found
    // turning false.
    const auto season = model() ? DownloadGrouping::season(m_season, m_seriesID, model()->records()) : std::nullopt;
    const QList<DownloadRecord> episodes = season ? season->episodes : QList<DownloadRecord>();
    QList<QList<DownloadRecord>> lines;
    // Seven episodes at three columns give lines of 3, 3 and 1. The base keeps columns at 1 or
    // more, which this loop relies on to end.
    for (qsizetype start = 0; start < episodes.size(); start += columns())
        lines.append(episodes.mid(start, columns()));

    // Ids are compared line by line, so a new column count can reset the list with the same
    // episodes: four of them going from two columns to four turn two lines into one.
    const bool sameEpisodes = lines.size() == m_lines.size()
        && std::equal(lines.begin(), lines.end(), m_lines.begin(), [](const auto &a, const auto &b) {
                                  return idsOf(a) == idsOf(b);
                              });
    if (!sameEpisodes) {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The ids are known to match here, so a difference lies in the records' other state
            // and recordsRole is the one role to announce.
            if (lines[i] == m_lines[i])
                continue;
            m_lines[i] = std::move(lines[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {recordsRole});
        }
    }
    // Read from episodes, because the lines may have been moved away by now.
    if (const auto probe = probeOf(episodes); probe != m_probe) {
        m_probe = probe;
        Q_EMIT probeChanged();
    }
    if (season.has_value() != m_found) {
        m_found = season.has_value();
        Q_EMIT foundChanged();
    }
}

} // namespace zavelo
