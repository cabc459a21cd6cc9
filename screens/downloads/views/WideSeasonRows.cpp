#include "screens/downloads/views/WideSeasonRows.h"

#include "artwork/PreferredArtwork.h"
#include "shell/Route.h"
#include "screens/browse/texts/DownloadTexts.h"
#include "screens/downloads/views/WideDownloadsRules.h"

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

WideSeasonRows::WideSeasonRows(QObject *parent)
    : QAbstractListModel(parent)
{
}

DownloadsModel *WideSeasonRows::model() const
{
    return m_model;
}

void WideSeasonRows::setModel(DownloadsModel *model)
{
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &DownloadsModel::recordItemsChanged, this, &WideSeasonRows::refresh);
    refresh();
    Q_EMIT modelChanged();
}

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

int WideSeasonRows::columns() const
{
    return m_columns;
}

void WideSeasonRows::setColumns(int columns)
{
    columns = std::max(1, columns);
    if (columns == m_columns)
        return;
    m_columns = columns;
    refresh();
    Q_EMIT columnsChanged();
}

QVariantMap WideSeasonRows::probe() const
{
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
    const auto still = m_model ? m_model->still(m_seriesID, season) : std::nullopt;
    QStringList kinds;
    if (still) {
        for (const ArtworkKind kind : still->kinds)
            kinds.append(artworkKindName(kind));
    }
    // A new pin when a stored picture is found or lost.
    const bool stored = still && m_model->storedKind(still->item);
    return {{QStringLiteral("id"), season.id()},
            {QStringLiteral("title"), WideDownloadsRules::seasonTitle(season.number)},
            {QStringLiteral("line"), line(season)},
            {QStringLiteral("stillItem"), still ? QVariant::fromValue(still->item) : QVariant()},
            {QStringLiteral("stillKinds"), kinds},
            {QStringLiteral("stillSalt"), stored ? QStringLiteral("-stored") : QStringLiteral("-none")}};
}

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
    return QVariant::fromValue(Route::downloadedSeason(m_seriesID, found->number));
}

void WideSeasonRows::remove(const QString &seasonID) const
{
    const auto found = season(seasonID);
    if (m_model && found)
        m_model->askToRemoveSeason(m_seriesID, found->number);
}

void WideSeasonRows::refresh()
{
    const auto seasons =
        m_model ? DownloadGrouping::seasons(m_seriesID, m_model->records()) : QList<DownloadGrouping::Season>();
    QList<QList<DownloadGrouping::Season>> lines;
    QList<QVariantList> cells;
    for (qsizetype start = 0; start < seasons.size(); start += m_columns) {
        lines.append(seasons.mid(start, m_columns));
        QVariantList lineCells;
        for (const DownloadGrouping::Season &season : lines.last())
            lineCells.append(cell(season));
        cells.append(lineCells);
    }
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
            m_lines[i] = std::move(lines[i]);
            if (cells[i] == m_cells[i])
                continue;
            m_cells[i] = std::move(cells[i]);
            Q_EMIT dataChanged(index(int(i)), index(int(i)), {cellsRole});
        }
    }
    if (probe() != before)
        Q_EMIT probeChanged();
}

} // namespace zavelo
