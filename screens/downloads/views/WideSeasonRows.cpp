#include "screens/downloads/views/WideSeasonRows.h"

#include "screens/browse/PreferredArtwork.h"
#include "screens/browse/Route.h"
#include "screens/browse/texts/DownloadTexts.h"
#include "screens/downloads/views/WideDownloadsRules.h"

namespace zavelo
{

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
        connect(m_model, &DownloadsModel::recordsChanged, this, &WideSeasonRows::refresh);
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

QString WideSeasonRows::probeTitle() const
{
    return m_seasons.isEmpty() ? QString() : title(m_seasons.first());
}

QString WideSeasonRows::probeLine() const
{
    return m_seasons.isEmpty() ? QString() : line(m_seasons.first());
}

int WideSeasonRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_seasons.size());
}

QVariant WideSeasonRows::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const DownloadGrouping::Season &season = m_seasons.at(index.row());
    if (role == titleRole)
        return title(season);
    if (role == lineRole)
        return line(season);
    const auto still = m_model ? m_model->still(m_seriesID, season) : std::nullopt;
    switch (role) {
    case stillItemRole:
        return still ? QVariant::fromValue(still->item) : QVariant();
    case stillKindsRole: {
        QStringList names;
        if (still) {
            for (const ArtworkKind kind : still->kinds)
                names.append(artworkKindName(kind));
        }
        return names;
    }
    case stillSaltRole:
        // A new pin when a stored picture is found or lost.
        return still && m_model->storedKind(still->item) ? QStringLiteral("-stored") : QStringLiteral("-none");
    default:
        return {};
    }
}

QHash<int, QByteArray> WideSeasonRows::roleNames() const
{
    return {{titleRole, "title"},
            {lineRole, "line"},
            {stillItemRole, "stillItem"},
            {stillKindsRole, "stillKinds"},
            {stillSaltRole, "stillSalt"}};
}

QString WideSeasonRows::title(const DownloadGrouping::Season &season)
{
    return WideDownloadsRules::seasonTitle(season.number);
}

QString WideSeasonRows::line(const DownloadGrouping::Season &season)
{
    return episodeCountAndSize(season.episodes.size(), season.byteSize());
}

QVariant WideSeasonRows::openRoute(int row) const
{
    if (row < 0 || row >= m_seasons.size())
        return {};
    return QVariant::fromValue(Route::downloadedSeason(m_seriesID, m_seasons.at(row).number));
}

void WideSeasonRows::remove(int row) const
{
    if (m_model && row >= 0 && row < m_seasons.size())
        m_model->askToRemoveSeason(m_seriesID, m_seasons.at(row).number);
}

void WideSeasonRows::refresh()
{
    auto seasons = m_model ? DownloadGrouping::seasons(m_seriesID, m_model->records()) : QList<DownloadGrouping::Season>();
    if (seasons == m_seasons)
        return;
    const auto ids = [](const QList<DownloadGrouping::Season> &list) {
        QStringList keys;
        for (const DownloadGrouping::Season &season : list)
            keys.append(season.id());
        return keys;
    };
    if (ids(seasons) == ids(m_seasons)) {
        m_seasons = std::move(seasons);
        Q_EMIT dataChanged(index(0), index(int(m_seasons.size()) - 1));
    } else {
        beginResetModel();
        m_seasons = std::move(seasons);
        endResetModel();
    }
    Q_EMIT seasonsChanged();
}

} // namespace zavelo
