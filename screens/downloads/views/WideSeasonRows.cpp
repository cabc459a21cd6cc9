/*
 * Cuts a show's seasons into lines of columns cells and prepares what each cell displays. Two
 * lists run in parallel, the seasons of each line and the finished cell maps, and must be replaced
 * together so that one row number fits both. Refresh builds both, then resets the list if the
 * season ids or their split into lines changed, else announces the lines whose cells differ.
 * Opening and removing look a season up by id in the held lines.
 */
#include "screens/downloads/views/WideSeasonRows.h"

#include "screens/downloads/views/WideDownloadsRules.h"
#include "screens/texts/DownloadTexts.h"
#include "shell/Route.h"

namespace zavelo
{

namespace
{

QStringList idsOf(const QList<DownloadGrouping::Season> &line)
{
    QStringList ids;
    for (const DownloadGrouping::Season &season : line)
        ids.append(season.id());
    return ids;
}

} // namespace

QString WideSeasonRows::seriesID() const
{
    return m_seriesID;
}

void WideSeasonRows::setSeriesID(const QString &seriesID)
{
    if (seriesID == m_seriesID)
        return;
    m_seriesID = seriesID;
    refresh();
    Q_EMIT seriesIDChanged();
}

QVariantMap WideSeasonRows::probe() const
{
    // Refresh never stores an empty line, so once there is a line its first cell exists.
    return m_cells.isEmpty() ? QVariantMap() : m_cells.first().first().toMap();
}

QString WideSeasonRows::probeTitle() const
{
    return probe().value(QStringLiteral("title")).toString();
}

QString WideSeasonRows::probeLine() const
{
    return probe().value(QStringLiteral("line")).toString();
}

int WideSeasonRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant WideSeasonRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case idsRole:
        return idsOf(m_lines.at(index.row()));
    case cellsRole:
        return m_cells.at(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> WideSeasonRows::roleNames() const
{
    return {{idsRole, "ids"}, {cellsRole, "cells"}};
}

QString WideSeasonRows::line(const DownloadGrouping::Season &season)
{
    return episodeCountAndSize(season.episodes.size(), season.byteSize());
}

QVariantMap WideSeasonRows::cell(const DownloadGrouping::Season &season) const
{
    // The still's fields are the base of the map and the texts are added to it, so a new picture
    // or a new size alike makes the cell compare as changed.
    QVariantMap cell = stillOf(model(), m_seriesID, season);
    cell.insert(QStringLiteral("id"), season.id());
    cell.insert(QStringLiteral("title"), WideDownloadsRules::seasonTitle(season.number));
    cell.insert(QStringLiteral("line"), line(season));
    return cell;
}

// Returns a copy, so the caller's season stays valid if a refresh replaces the lines.
std::optional<DownloadGrouping::Season> WideSeasonRows::season(const QString &seasonID) const
{
    for (const auto &line : m_lines) {
        for (const DownloadGrouping::Season &season : line) {
            if (season.id() == seasonID)
                return season;
        }
    }
    return std::nullopt;
}

QVariant WideSeasonRows::openRoute(const QString &seasonID) const
{
    const auto found = season(seasonID);
    if (!found)
        return {};
    // The route carries the season's number rather than its id, and a season without a number
    // passes on an empty one.
    return QVariant::fromValue(Route::downloadedSeason(m_seriesID, found->number));
}

void WideSeasonRows::remove(const QString &seasonID) const
{
    const auto found = season(seasonID);
    if (DownloadsModel *downloads = model(); downloads && found)
        downloads->askToRemoveSeason(m_seriesID, found->number);
}

void WideSeasonRows::refresh()
{
    const auto seasons =
        model() ? DownloadGrouping::seasons(m_seriesID, model()->records()) : QList<DownloadGrouping::Season>();
    QList<QList<DownloadGrouping::Season>> lines;
    QList<QVariantList> cells;
    for (qsizetype start = 0; start < seasons.size(); start += columns()) {
        lines.append(seasons.mid(start, columns()));
        QVariantList lineCells;
        // Cells are made here rather than in data, so the old and new ones can be compared; a
        // still can change while the records stay equal.
        for (const DownloadGrouping::Season &season : lines.last())
            lineCells.append(cell(season));
        cells.append(lineCells);
    }
    // Taken before the cells are replaced, because probe reads the held cells.
    const QVariantMap before = probe();
    const bool sameSeasons = lines.size() == m_lines.size()
        && std::equal(lines.begin(), lines.end(), m_lines.begin(), [](const auto &a, const auto &b) {
                                 return idsOf(a) == idsOf(b);
                             });
    if (!sameSeasons) {
        beginResetModel();
        m_lines = std::move(lines);
        m_cells = std::move(cells);
        endResetModel();
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // The seasons are stored even when the cells look the same, since their records may
            // differ in ways no cell shows. No signal is needed for that, as the ids are equal.
            m_lines[i] = std::move(lines[i]);
            if (cells[i] == m_cells[i])
                continue;
            m_cells[i] = std::move(cells[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {cellsRole});
        }
    }
    // The whole cell is compared, so a changed still in the first cell also sends the signal, even
    // with both texts unchanged.
    if (probe() != before)
        Q_EMIT probeChanged();
}

} // namespace zavelo
