/*
 * Joins the focus rules in m_page to the detail model and to the page's controls. Model signals
 * and reported focus moves are passed to m_page, mostly with a snapshot from title(), and the
 * reaction goes to apply(), which requests the scroll and then publishes the new state through
 * sync(). m_focused is a copy of the page's key and is written only in sync(). Focus requests and
 * settling are held back until componentComplete() has set m_complete.
 */
#include "screens/detail/views/tv/TvDetailFocus.h"

#include "core/HoldSource.h"
#include "screens/detail/SeasonOrder.h"

namespace zavelo
{

namespace
{

std::optional<QString> idOf(const std::optional<Item> &item)
{
    return item ? std::optional(item->id) : std::nullopt;
}

} // namespace

TvDetailFocus::TvDetailFocus(QObject *parent)
    : QObject(parent)
{
}

DetailModel *TvDetailFocus::model() const
{
    return m_model;
}

void TvDetailFocus::setModel(DetailModel *model)
{
    if (!holdSource(m_model, model, this))
        return;
    if (model) {
        // Both ids are recorded before connecting, so the seasons the model already has do not
        // count as a change; the follow functions react only when an id differs from these.
        m_shownSeasonID = idOf(model->shownSeason());
        m_selectedSeasonID = idOf(model->selectedSeasonItem());
        connect(model, &DetailModel::focusRequestChanged, this, &TvDetailFocus::serveRequest);
        connect(model, &DetailModel::shownSeasonChanged, this, &TvDetailFocus::followShownSeason);
        connect(model, &DetailModel::selectedSeasonItemChanged, this, &TvDetailFocus::followSelectedSeason);
        connect(model, &DetailModel::playSettledChanged, this, &TvDetailFocus::followSettling);
        // These signals only alter what the derived properties are computed from, so they are
        // forwarded as rulesChanged and m_page is not told.
        for (const auto signal : {&DetailModel::itemChanged,
                                  &DetailModel::actionsChanged,
                                  &DetailModel::seasonsChanged,
                                  &DetailModel::playCheckRunningChanged,
                                  &DetailModel::reloadFailedChanged})
            connect(model, signal, this, &TvDetailFocus::rulesChanged);
    }
    Q_EMIT modelChanged();
    Q_EMIT rulesChanged();
    if (m_complete) {
        // The request goes first: serving it marks the page, and settling then leaves focus where
        // the request put it. The other way round, settling could first send focus to the primary
        // button or a season.
        serveRequest();
        followSettling();
    }
}

bool TvDetailFocus::reduceMotion() const
{
    return m_reduceMotion;
}

void TvDetailFocus::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    m_page.setReduceMotion(reduceMotion);
    Q_EMIT reduceMotionChanged();
}

void TvDetailFocus::classBegin()
{
}

void TvDetailFocus::componentComplete()
{
    // A page that opens with a request serves it at once, which also stands in for the first focus; a model
    // that settled before the page opened counts as seen.
    m_complete = true;
    serveRequest();
    followSettling();
}

QString TvDetailFocus::focused() const
{
    return m_focused;
}

QString TvDetailFocus::defaultFocusID() const
{
    return m_page.defaultFocusID(title());
}

bool TvDetailFocus::sectionsTakeFocus() const
{
    return m_page.sectionsTakeFocus(title());
}

bool TvDetailFocus::dimmed() const
{
    return m_page.dimmed(title());
}

bool TvDetailFocus::primaryLoading() const
{
    const auto facts = title();
    // Without a model title() reports no show, and the && chain ends before m_model is
    // dereferenced. A show whose primary does not play counts as loading until the page has seen
    // it settle, and again during a play check.
    return facts.isShow && !facts.primaryPlays && (!m_page.settleSeen() || m_model->playCheckRunning());
}

QString TvDetailFocus::wantedEpisode() const
{
    const auto &wanted = m_page.wantedEpisode();
    return wanted ? wanted->id : QString();
}

QString TvDetailFocus::primaryKey()
{
    return TvDetailFocusRules::primaryKey;
}

QString TvDetailFocus::retryKey()
{
    return TvDetailFocusRules::retryKey;
}

QString TvDetailFocus::seasonKey(const QString &seasonID)
{
    return TvDetailFocusRules::seasonPrefix + seasonID;
}

QString TvDetailFocus::episodeKey(const QString &episodeID)
{
    return TvDetailFocusRules::episodePrefix + episodeID;
}

QString TvDetailFocus::personKey(int index)
{
    return TvDetailFocusRules::personPrefix + QString::number(index);
}

QString TvDetailFocus::belowSummary(bool hasCast) const
{
    const auto facts = title();
    if (facts.isShow) {
        if (const auto season = TvDetailFocusRules::seasonTarget(facts.seasons, facts.selectedSeasonID))
            return seasonKey(*season);
    }
    return hasCast ? personKey(0) : QString();
}

QString TvDetailFocus::seasonBeside(const QString &seasonID, int step) const
{
    if (!m_model)
        return {};
    const auto ordered = seasonsInDisplayOrder(m_model->seasons());
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        if (ordered.at(i).id == seasonID) {
            // With three seasons, step 1 from the last gives 2 + 1 = 3, which is not below the
            // size, so the key is empty; step -1 gives 1, the middle season.
            const qsizetype next = i + step;
            return next >= 0 && next < ordered.size() ? seasonKey(ordered.at(next).id) : QString();
        }
    }
    return {};
}

QString TvDetailFocus::aboveCast() const
{
    // Passing false shuts out the cast, so the answer is a season's key or empty, and empty falls
    // back to the primary button.
    const QString season = belowSummary(false);
    return season.isEmpty() ? primaryKey() : season;
}

void TvDetailFocus::moved(const QString &key)
{
    // Every report takes a new number. If one control gives up focus as move 4 and another takes
    // it as move 5 in the same turn, the queued call finds 4 != 5 and drops the loss.
    const int move = ++m_moves;
    if (!key.isEmpty()) {
        apply(m_page.focusMoved(title(), key));
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, move] {
            if (move == m_moves)
                apply(m_page.focusMoved(title(), std::nullopt));
        },
        Qt::QueuedConnection);
}

void TvDetailFocus::focusOn(const QString &key)
{
    // Counting this as a move cancels a loss still queued by moved(), which would otherwise clear
    // the key set here.
    ++m_moves;
    auto reaction = m_page.focusMoved(title(), key);
    reaction.focus = key;
    apply(reaction);
}

void TvDetailFocus::takeDefaultFocus()
{
    if (m_focused.isEmpty())
        focusOn(defaultFocusID());
}

void TvDetailFocus::carryTo(const QString &episodeID)
{
    // The wanted episode is set before focus moves, so that sync() inside focusOn() announces the
    // new one. It survives the move because a carried episode is kept while focus is on it.
    m_page.setWantedEpisode(TvDetailFocusRules::WantedEpisode{episodeID, true});
    focusOn(TvDetailFocusRules::episodePrefix + episodeID);
}

void TvDetailFocus::episodeAppeared(const QString &episodeID)
{
    // A copy, since focusOn() can change the page's wanted episode and isCarried is still read
    // after it. A carried episode is not dropped by taking focus, so it is cleared here, and the
    // closing sync() tells QML.
    const auto wanted = m_page.wantedEpisode();
    if (!wanted || wanted->id != episodeID)
        return;
    focusOn(TvDetailFocusRules::episodePrefix + episodeID);
    if (wanted->isCarried)
        m_page.setWantedEpisode(std::nullopt);
    sync();
}

TvDetailFocusRules::Title TvDetailFocus::title() const
{
    TvDetailFocusRules::Title facts;
    if (!m_model)
        return facts;
    const auto &item = m_model->item();
    const auto primary = m_model->primary();
    facts.hasItem = item.has_value();
    facts.isShow = item && item->kind == ItemKind::show;
    facts.primaryPlays = primary && primary->kind() == DetailPrimary::Kind::play;
    facts.playSettled = m_model->playSettled();
    facts.reloadFailed = m_model->reloadFailed();
    facts.hasFocusRequest = m_model->focusRequest().has_value();
    facts.seasons = m_model->seasons();
    facts.selectedSeasonID = idOf(m_model->selectedSeasonItem());
    facts.shownSeasonID = idOf(m_model->shownSeason());
    return facts;
}

void TvDetailFocus::apply(const TvDetailFocusRules::Reaction &reaction)
{
    // Only the scroll is taken from the reaction; the key is already stored in m_page and reaches
    // the controls through sync().
    if (reaction.scroll)
        Q_EMIT scrollRequested(reaction.scroll->anchor, reaction.scroll->centred, reaction.scroll->animated);
    sync();
}

void TvDetailFocus::sync()
{
    const QString focused = m_page.focused().value_or(QString());
    if (focused != m_focused) {
        // Stored before the signal goes out. A control that takes focus in response and reports
        // the same key through moved() finds it already held, so no second focusedChanged follows.
        m_focused = focused;
        Q_EMIT focusedChanged();
    }
    Q_EMIT wantedEpisodeChanged();
    Q_EMIT rulesChanged();
}

void TvDetailFocus::serveRequest()
{
    if (!m_complete || !m_model || !m_model->focusRequest())
        return;
    const auto request = m_model->focusRequest();
    const auto reaction = m_page.requestArrived(title(), request);
    // The snapshot is taken while the request is still there, and the request is cleared before
    // apply() emits, so handlers of those signals do not meet a request that was already served.
    m_model->clearFocusRequest();
    apply(reaction);
}

void TvDetailFocus::followShownSeason()
{
    const auto id = idOf(m_model->shownSeason());
    if (id == m_shownSeasonID)
        return;
    m_shownSeasonID = id;
    apply(m_page.shownSeasonChanged(title()));
}

void TvDetailFocus::followSelectedSeason()
{
    // Compared by id, so new data for the same season keeps the wanted episode; only another
    // selection drops it.
    const auto id = idOf(m_model->selectedSeasonItem());
    if (id == m_selectedSeasonID)
        return;
    m_selectedSeasonID = id;
    m_page.selectedSeasonChanged();
    sync();
}

void TvDetailFocus::followSettling()
{
    if (!m_complete || !m_model)
        return;
    apply(m_page.playSettledChanged(title()));
}

} // namespace zavelo
