/*
 * Presents the seasons of a DetailModel as list rows and keeps one nested row model per season
 * alive across updates. Changes of the detail model run refresh, which decides between a reset and
 * an in-place update, and changes of the download records run followDownloads; both end in
 * followRows, which brings the nested models up to date. m_seasons and m_rows are updated together
 * there, because data looks a season up by position in the first and by id in the second.
 */
#include "screens/detail/views/SeasonPagesModel.h"

#include "screens/detail/DetailModel.h"
#include "screens/detail/SeasonOrder.h"
#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/downloads/model/DownloadsModel.h"

namespace zavelo
{

SeasonPagesModel::SeasonPagesModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void SeasonPagesModel::setModel(DetailModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        for (const auto signal : {&DetailModel::seasonsChanged,
                                  &DetailModel::episodesChanged,
                                  &DetailModel::rowCacheChanged,
                                  &DetailModel::failedSeasonIDChanged,
                                  &DetailModel::shownSeasonChanged,
                                  &DetailModel::selectedSeasonItemChanged})
            connect(m_model, signal, this, &SeasonPagesModel::refresh);
    }
    // Runs for a null model too, which empties the list.
    refresh();
}

void SeasonPagesModel::setDownloads(DownloadsModel *downloads)
{
    if (m_downloads == downloads)
        return;
    if (m_downloads)
        disconnect(m_downloads, nullptr, this, nullptr);
    m_downloads = downloads;
    // A download that ends while the page shows changes its row in place.
    if (m_downloads)
        connect(m_downloads, &AbstractDownloadsModel::recordsChanged, this, &SeasonPagesModel::followDownloads);
    followDownloads();
}

void SeasonPagesModel::shareRows(std::shared_ptr<EpisodeRowsMemo::Shared> shared)
{
    m_sharedRows = std::move(shared);
    // Memos that exist already get the shared store here; those made later get it from
    // m_sharedRows in followRows.
    for (SeasonRows &season : m_rows)
        season.memo.share(m_sharedRows);
}

QList<QString> SeasonPagesModel::seasonIDs() const
{
    QList<QString> ids;
    for (const Item &season : m_seasons)
        ids.append(season.id);
    return ids;
}

void SeasonPagesModel::refresh()
{
    const QList<Item> seasons = m_model ? seasonsInDisplayOrder(m_model->seasons()) : QList<Item>();
    QList<QString> ids;
    for (const Item &season : seasons)
        ids.append(season.id);
    // Must be compared before m_seasons is replaced, as seasonIDs reads the old list. Going from
    // seasons A, B to B, A or to A, B, C resets; new content under the same ids does not.
    const bool reset = ids != seasonIDs();
    if (reset)
        beginResetModel();
    m_seasons = seasons;
    // Runs inside the reset, so that views reading the model afterwards find the row models of the
    // new seasons.
    followRows();
    if (reset)
        endResetModel();
    else if (!m_seasons.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_seasons.size()) - 1));
}

void SeasonPagesModel::followDownloads()
{
    // The memo would otherwise be free to report nothing new, since the season's page itself has
    // not changed.
    for (SeasonRows &season : m_rows)
        season.memo.forget();
    followRows();
}

void SeasonPagesModel::followRows()
{
    QHash<QString, SeasonRows> rows;
    for (const Item &season : m_seasons) {
        // Taking the entry out keeps the season's row model object, and leaves in m_rows just the
        // seasons that are no longer listed.
        SeasonRows kept = m_rows.take(season.id);
        if (!kept.model) {
            kept.model = new ui::GadgetListModel<EpisodeRowContent>(this);
            kept.memo.share(m_sharedRows);
        }
        // An empty result leaves the rows as they are, so the nested model sends no needless
        // changes.
        if (auto shown = kept.memo.rows(m_model->page(season), m_downloads))
            kept.model->setRows(std::move(*shown));
        rows.insert(season.id, std::move(kept));
    }
    // The pages of seasons that went may still be leaving the view, holding their rows.
    for (const SeasonRows &gone : std::as_const(m_rows))
        gone.model->deleteLater();
    m_rows = std::move(rows);
}

int SeasonPagesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_seasons.size());
}

QVariant SeasonPagesModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !m_model)
        return {};
    const Item &season = m_seasons.at(index.row());
    const SeasonPageContent content = m_model->page(season);
    switch (role) {
    case SeasonIdRole:
        return season.id;
    case PageStateRole:
        return QVariant::fromValue(DetailPageSeasons::episodesStateOf(content.kind()));
    case RowsRole:
        // Passed as the base type, so the value's type does not depend on the row type.
        return QVariant::fromValue<ui::CountedListModel *>(m_rows.value(season.id).model);
    case ChildCountRole:
        // An unknown count becomes an invalid QVariant, which keeps it apart from a count of 0.
        return season.childCount ? QVariant::fromValue(*season.childCount) : QVariant();
    }
    return {};
}

QHash<int, QByteArray> SeasonPagesModel::roleNames() const
{
    return {{SeasonIdRole, "seasonId"},
            {PageStateRole, "pageState"},
            {RowsRole, "rows"},
            {ChildCountRole, "childCount"}};
}

} // namespace zavelo
