/*
 * Offers the season pages of a push to QML as list rows: the page going out, if there is one, and
 * then the shown page. Model changes are gathered by scheduleFollow() into one followRows(), which
 * hands the new rows to m_run, carries focus over if asked and calls rebuild() to bring the list
 * in line. Heights come in through measured(), which may start the slide and send its token;
 * finish() must return that token to end the push. Offsets, opacity and clip are computed from
 * m_run on each read, while m_pageIDs and m_rowModels are updated only in rebuild().
 */
#include "screens/detail/views/tv/TvEpisodePush.h"

#include "core/HoldSource.h"
#include "screens/detail/SeasonOrder.h"

#include <QLocale>
#include <QTimeZone>

namespace zavelo
{

TvEpisodePush::TvEpisodePush(QObject *parent)
    : QAbstractListModel(parent)
{
}

DetailModel *TvEpisodePush::model() const
{
    return m_model;
}

void TvEpisodePush::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    // The pages start on what the model shows now, without a push.
    m_rows = shownRows();
    // The run starts afresh with page id 0. If a page 0 is still listed from the previous model,
    // rebuild() keeps its row and refills its row model with the new episodes.
    m_run = TvSeasonSlide::Run{};
    m_run.push.shown = SeasonPush::Page{0, m_rows.seasonID, m_rows.episodes};
    // The present pick counter is recorded as handled, so a pick made before this model was set
    // does not count as a new one.
    m_run.push.handledPick = model ? model->pickGeneration() : 0;
    if (model) {
        connect(model, &DetailModel::shownSeasonChanged, this, &TvEpisodePush::scheduleFollow);
        connect(model, &DetailModel::episodesChanged, this, &TvEpisodePush::scheduleFollow);
    }
    rebuild();
    Q_EMIT modelChanged();
}

bool TvEpisodePush::reduceMotion() const
{
    return m_reduceMotion;
}

void TvEpisodePush::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    refreshMotion();
}

bool TvEpisodePush::rightToLeft() const
{
    return m_rightToLeft;
}

void TvEpisodePush::setRightToLeft(bool rightToLeft)
{
    if (m_rightToLeft == rightToLeft)
        return;
    m_rightToLeft = rightToLeft;
    refreshMotion();
}

double TvEpisodePush::width() const
{
    return m_width;
}

void TvEpisodePush::setWidth(double width)
{
    // The comparison is relative, so rounding noise causes no refresh. Two zeros are equal, while
    // zero against a nonzero width counts as a change.
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    refreshMotion();
}

double TvEpisodePush::margin() const
{
    return m_margin;
}

void TvEpisodePush::setMargin(double margin)
{
    if (qFuzzyCompare(m_margin, margin))
        return;
    m_margin = margin;
    refreshMotion();
}

double TvEpisodePush::pagesHeight() const
{
    // -1 tells QML that the run holds no height; clip() raises it to 0 so that its rectangle never
    // gets a negative height.
    return m_run.containerHeight().value_or(-1);
}

bool TvEpisodePush::pushing() const
{
    return m_run.push.outgoing.has_value();
}

QRectF TvEpisodePush::clip() const
{
    // The pane is the content plus a margin on either side: a width of 1700 with margins of 90
    // gives 1880. The margins are passed as edges only while a push runs.
    const double paneWidth = m_width + 2 * m_margin;
    const auto edges = pushing() ? std::optional(TvSeasonSlide::PaneEdges{m_margin, m_margin}) : std::nullopt;
    const double height = std::max(pagesHeight(), 0.0);
    return TvSeasonSlide::pushClip(QSizeF(m_width, height), edges, paneWidth);
}

QString TvEpisodePush::firstRowKey() const
{
    return m_run.push.shown.episodes.isEmpty() ? QString()
                                               : TvDetailFocus::episodeKey(m_run.push.shown.episodes.first().id);
}

int TvEpisodePush::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pageIDs.size());
}

QVariant TvEpisodePush::data(const QModelIndex &index, int role) const
{
    const auto list = pages();
    if (!index.isValid() || index.row() >= m_pageIDs.size())
        return {};
    // m_run changes before rebuild() updates m_pageIDs, so a row can briefly name a page that is
    // gone. The lookup goes by id and then returns an invalid value instead of another page's
    // data.
    const int id = m_pageIDs.at(index.row());
    const auto found = std::find_if(list.begin(), list.end(), [id](const SeasonPush::Page &page) {
        return page.id == id;
    });
    if (found == list.end())
        return {};
    const auto &page = *found;
    switch (role) {
    case PageIdRole:
        return page.id;
    case LiveRole:
        return page.id == m_run.push.shown.id;
    case OffsetRole:
        return TvSeasonSlide::pageOffset(m_run.push, page.id, motion());
    case OpacityRole:
        return TvSeasonSlide::pageOpacity(m_run.push, page.id, motion());
    case RowsRole:
        return QVariant::fromValue<ui::CountedListModel *>(m_rowModels.value(page.id));
    default:
        return {};
    }
}

QHash<int, QByteArray> TvEpisodePush::roleNames() const
{
    return {{PageIdRole, "pageId"},
            {LiveRole, "live"},
            {OffsetRole, "offset"},
            {OpacityRole, "pageOpacity"},
            {RowsRole, "rows"}};
}

QString TvEpisodePush::rowBeside(const QString &episodeID, int step) const
{
    const int at = rowIndex(episodeID);
    const qsizetype next = at + step;
    // An unknown episode has at = -1, and step 1 would turn that into 0, a valid row; the test of
    // at itself prevents this.
    if (at < 0 || next < 0 || next >= m_run.push.shown.episodes.size())
        return {};
    return TvDetailFocus::episodeKey(m_run.push.shown.episodes.at(next).id);
}

int TvEpisodePush::rowIndex(const QString &episodeID) const
{
    for (qsizetype i = 0; i < m_run.push.shown.episodes.size(); ++i) {
        if (m_run.push.shown.episodes.at(i).id == episodeID)
            return int(i);
    }
    return -1;
}

void TvEpisodePush::measured(int pageID, double height)
{
    const bool starts = m_run.measured(pageID, height);
    Q_EMIT heldHeightChanged();
    Q_EMIT clipChanged();
    if (starts) {
        // The started token is part of motion(), so offsets and opacity are refreshed before
        // slideStarted tells QML to run the slide.
        refreshMotion();
        Q_EMIT slideStarted(m_run.push.token);
    }
}

void TvEpisodePush::finish(int token)
{
    // A token other than the current one, or an end reported after the push is over, is ignored,
    // so a late call cannot cut another push short.
    if (m_run.push.token != token || !pushing())
        return;
    m_run.finish(token);
    rebuild();
}

TvEpisodePush::ShownRows TvEpisodePush::shownRows() const
{
    if (!m_model)
        return {};
    const auto &season = m_model->shownSeason();
    return {season ? std::optional(season->id) : std::nullopt, m_model->episodes()};
}

void TvEpisodePush::scheduleFollow()
{
    // The model shows a pick as new rows, then the season, then a raised pick counter: the pages look once it
    // has written all three.
    if (m_followPending)
        return;
    m_followPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rows are read, so a change signalled during followRows() queues
            // another look and is not lost.
            m_followPending = false;
            followRows();
        },
        Qt::QueuedConnection);
}

void TvEpisodePush::followRows()
{
    if (!m_model)
        return;
    const ShownRows rows = shownRows();
    // Several signals can lead to the same season and episodes; without a difference the pages and
    // their rows stay untouched.
    if (rows == m_rows)
        return;
    m_rows = rows;
    // Copied before rowsArrived() can replace the shown page, as carryFocus() needs the old list
    // to find the place focus had.
    const QList<Item> oldEpisodes = m_run.push.shown.episodes;
    QStringList order;
    for (const auto &season : seasonsInDisplayOrder(m_model->seasons()))
        order.append(season.id);
    if (m_run.rowsArrived(rows.seasonID, rows.episodes, order, m_model->pickGeneration()))
        carryFocus(oldEpisodes);
    rebuild();
}

void TvEpisodePush::carryFocus(const QList<Item> &oldEpisodes)
{
    if (!m_focus || m_focus->focused().isEmpty() || oldEpisodes.isEmpty())
        return;
    qsizetype index = -1;
    for (qsizetype i = 0; i < oldEpisodes.size(); ++i) {
        // Focus on the third of ten episodes gives index 2 and goes to the third episode of the
        // new page, or to the last if it has only two. Focus on anything but an old episode leaves
        // the index at -1 and is not moved.
        if (TvDetailFocus::episodeKey(oldEpisodes.at(i).id) == m_focus->focused()) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    const auto &selected = m_model->selectedSeasonItem();
    const auto target = TvDetailFocusRules::episodeFocusID(index,
                                                           m_run.push.shown.episodes,
                                                           selected ? std::optional(selected->id) : std::nullopt);
    if (!target)
        return;
    // The target is a key, but carryTo() needs the episode's id, so it is looked up among the
    // shown episodes. The key of a season poster, used when the new season is empty, matches none
    // and is focused directly.
    for (const auto &episode : std::as_const(m_run.push.shown.episodes)) {
        if (TvDetailFocus::episodeKey(episode.id) == *target) {
            m_focus->carryTo(episode.id);
            return;
        }
    }
    m_focus->focusOn(*target);
}

void TvEpisodePush::rebuild()
{
    // Pages keep their delegates (and their rows' delegates) while they stay: a page that goes is removed, a page
    // that comes is added after the others, as the shown page is always the last.
    const auto list = pages();
    QList<int> wanted;
    for (const auto &page : list)
        wanted.append(page.id);
    // Runs from the end, so that removing a row does not shift the ones still to be checked.
    for (qsizetype row = m_pageIDs.size() - 1; row >= 0; --row) {
        if (wanted.contains(m_pageIDs.at(row)))
            continue;
        beginRemoveRows({}, int(row), int(row));
        m_pageIDs.removeAt(row);
        endRemoveRows();
    }
    for (auto it = m_rowModels.begin(); it != m_rowModels.end();) {
        if (wanted.contains(it.key())) {
            ++it;
        } else {
            // Deleted only once control is back in the event loop, since delegates of the removed
            // page may still refer to the model during this call.
            it.value()->deleteLater();
            it = m_rowModels.erase(it);
        }
    }
    // The row models are in place before the new rows are announced, because a delegate may read
    // RowsRole during endInsertRows().
    for (const auto &page : list)
        m_rowModels.insert(page.id, rowsOf(page));
    for (const int id : std::as_const(wanted)) {
        if (m_pageIDs.contains(id))
            continue;
        beginInsertRows({}, int(m_pageIDs.size()), int(m_pageIDs.size()));
        m_pageIDs.append(id);
        endInsertRows();
    }
    // Pages that stayed are read again, as the live one may now be going out. RowsRole is left out
    // because a page keeps the same row model for as long as it stays.
    if (!m_pageIDs.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_pageIDs.size()) - 1), {LiveRole, OffsetRole, OpacityRole});
    Q_EMIT pushingChanged();
    Q_EMIT heldHeightChanged();
    Q_EMIT clipChanged();
    Q_EMIT pagesChanged();
}

void TvEpisodePush::refreshMotion()
{
    Q_EMIT motionChanged();
    const int count = rowCount();
    if (count > 0)
        Q_EMIT dataChanged(index(0), index(count - 1), {OffsetRole, OpacityRole});
}

ui::GadgetListModel<EpisodeRowContent> *TvEpisodePush::rowsOf(const SeasonPush::Page &page)
{
    auto *rows = m_rowModels.value(page.id);
    // Parented to this object, which frees it at the latest; rebuild() discards it earlier if its
    // page goes.
    if (!rows)
        rows = new ui::GadgetListModel<EpisodeRowContent>(this);
    // The page going out keeps the rows it showed.
    if (m_run.push.outgoing && page.id == m_run.push.outgoing->id && rows->count() > 0)
        return rows;
    QList<EpisodeRowContent> content;
    // Locale and time zone are read anew for each fill, so a changed system setting shows at the
    // next rebuild.
    const QLocale locale;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    for (const auto &episode : page.episodes)
        content.append(episodeRow(episode, locale, zone, std::nullopt));
    rows->setRows(content);
    return rows;
}

QList<SeasonPush::Page> TvEpisodePush::pages() const
{
    QList<SeasonPush::Page> list;
    if (m_run.push.outgoing)
        list.append(*m_run.push.outgoing);
    list.append(m_run.push.shown);
    return list;
}

TvSeasonSlide::Motion TvEpisodePush::motion() const
{
    // Built anew for each read, so a changed width, margin or direction needs only refreshMotion()
    // and no rebuild.
    return {m_width, m_margin, m_reduceMotion, m_rightToLeft, m_run.startedToken};
}

} // namespace zavelo
