/*
 * Connects the title page's focus to the rules held in m_page. Calls from the view and signals of
 * the DetailModel are passed to m_page, mostly with a fresh title() snapshot of the model; apply
 * then sends out the scroll it asks for, and sync copies the resulting focus into m_focused and
 * notifies the view. Requests and settling wait until componentComplete has run, so properties may
 * be set in any order before that. m_moves counts focus moves, which lets a delayed loss of focus
 * find out that it has been overtaken.
 */
#include "screens/detail/views/TVDetailFocus.h"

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

TVDetailFocus::TVDetailFocus(QObject *parent)
    : QObject(parent)
{
}

DetailModel *TVDetailFocus::model() const
{
    return m_model;
}

void TVDetailFocus::setModel(DetailModel *model)
{
    if (m_model == model)
        return;
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        // Both ids are taken before connecting, so a later signal that reports the same season is
        // not mistaken for a change.
        m_shownSeasonID = idOf(model->shownSeason());
        m_selectedSeasonID = idOf(model->selectedSeasonItem());
        m_connections = {
            connect(model, &DetailModel::focusRequestChanged, this, &TVDetailFocus::serveRequest),
            connect(model, &DetailModel::shownSeasonChanged, this, &TVDetailFocus::followShownSeason),
            connect(model, &DetailModel::selectedSeasonItemChanged, this, &TVDetailFocus::followSelectedSeason),
            connect(model, &DetailModel::playSettledChanged, this, &TVDetailFocus::followSettling),
            connect(model, &DetailModel::itemChanged, this, &TVDetailFocus::rulesChanged),
            connect(model, &DetailModel::actionsChanged, this, &TVDetailFocus::rulesChanged),
            connect(model, &DetailModel::seasonsChanged, this, &TVDetailFocus::rulesChanged),
            connect(model, &DetailModel::playCheckRunningChanged, this, &TVDetailFocus::rulesChanged),
            connect(model, &DetailModel::reloadFailedChanged, this, &TVDetailFocus::rulesChanged),
        };
    }
    Q_EMIT modelChanged();
    Q_EMIT rulesChanged();
    // Before completion this is left to componentComplete; a model set later has to be caught up
    // with here, as its request or settling may predate the connections.
    if (m_complete) {
        serveRequest();
        followSettling();
    }
}

bool TVDetailFocus::reduceMotion() const
{
    return m_reduceMotion;
}

void TVDetailFocus::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    m_page.setReduceMotion(reduceMotion);
    Q_EMIT reduceMotionChanged();
}

void TVDetailFocus::classBegin()
{
}

void TVDetailFocus::componentComplete()
{
    // A page that opens with a request serves it at once, which also stands in for the first focus; a model
    // that settled before the page opened counts as seen.
    m_complete = true;
    serveRequest();
    followSettling();
}

QString TVDetailFocus::focused() const
{
    return m_focused;
}

QString TVDetailFocus::defaultFocusID() const
{
    return m_page.defaultFocusID(title());
}

bool TVDetailFocus::sectionsTakeFocus() const
{
    return m_page.sectionsTakeFocus(title());
}

bool TVDetailFocus::dimmed() const
{
    return m_page.dimmed(title());
}

bool TVDetailFocus::primaryLoading() const
{
    const auto facts = title();
    // Without a model isShow is false, so the expression stops before it reaches m_model.
    return facts.isShow && !facts.primaryPlays && (!m_page.settleSeen() || m_model->playCheckRunning());
}

QString TVDetailFocus::wantedEpisode() const
{
    const auto &wanted = m_page.wantedEpisode();
    return wanted ? wanted->id : QString();
}

QString TVDetailFocus::primaryKey()
{
    return DetailFocus::primaryKey;
}

QString TVDetailFocus::retryKey()
{
    return DetailFocus::retryKey;
}

QString TVDetailFocus::seasonKey(const QString &seasonID)
{
    return DetailFocus::seasonPrefix + seasonID;
}

QString TVDetailFocus::episodeKey(const QString &episodeID)
{
    return DetailFocus::episodePrefix + episodeID;
}

QString TVDetailFocus::personKey(int index)
{
    return DetailFocus::personPrefix + QString::number(index);
}

QString TVDetailFocus::belowSummary(bool hasCast) const
{
    const auto facts = title();
    if (facts.isShow) {
        // A season goes before the cast; when there is neither, the result is an empty key.
        if (const auto season = DetailFocus::seasonTarget(facts.seasons, facts.selectedSeasonID))
            return seasonKey(*season);
    }
    return hasCast ? personKey(0) : QString();
}

QString TVDetailFocus::seasonBeside(const QString &seasonID, int step) const
{
    if (!m_model)
        return {};
    const auto ordered = seasonsInDisplayOrder(m_model->seasons());
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        if (ordered.at(i).id == seasonID) {
            const qsizetype next = i + step;
            // Steps do not wrap round: from the first of three seasons a step of -1 gives an empty
            // key, and so does a step of 1 from the last.
            return next >= 0 && next < ordered.size() ? seasonKey(ordered.at(next).id) : QString();
        }
    }
    return {};
}

QString TVDetailFocus::aboveCast() const
{
    // Passing false rules out the cast as an answer, so an empty key can only mean that there is
    // no season to go to.
    const QString season = belowSummary(false);
    return season.isEmpty() ? primaryKey() : season;
}

void TVDetailFocus::moved(const QString &key)
{
    // Each report takes a new number, whether focus arrived or left, and so cancels a loss of
    // focus still waiting in the queue.
    const int move = ++m_moves;
    if (!key.isEmpty()) {
        apply(m_page.focusMoved(title(), key));
        return;
    }
    // Focus passing from one element to another can be reported as a loss followed by a gain. The
    // loss is therefore handled on a later turn of the event loop, and only if no other move came
    // in between: a loss numbered 5 is dropped once a gain has made m_moves 6.
    QMetaObject::invokeMethod(
        this,
        [this, move] {
            if (move == m_moves)
                apply(m_page.focusMoved(title(), std::nullopt));
        },
        Qt::QueuedConnection);
}

void TVDetailFocus::focusOn(const QString &key)
{
    // A focus set from code counts as a move as well, or a queued loss of focus would undo it.
    ++m_moves;
    auto reaction = m_page.focusMoved(title(), key);
    reaction.focus = key;
    apply(reaction);
}

void TVDetailFocus::takeDefaultFocus()
{
    // Leaves focus alone when something already holds it.
    if (m_focused.isEmpty())
        focusOn(defaultFocusID());
}

void TVDetailFocus::carryTo(const QString &episodeID)
{
    // Stored before focusing, because the episode's row may not exist yet; episodeAppeared then
    // focuses it again once it does.
    m_page.setWantedEpisode(DetailFocus::WantedEpisode{episodeID, true});
    focusOn(DetailFocus::episodePrefix + episodeID);
}

void TVDetailFocus::episodeAppeared(const QString &episodeID)
{
    // A copy, as focusing and clearing below may change the stored value while its isCarried flag
    // is still needed.
    const auto wanted = m_page.wantedEpisode();
    if (!wanted || wanted->id != episodeID)
        return;
    focusOn(DetailFocus::episodePrefix + episodeID);
    // A carried episode is wanted once, so a later appearance of its row does not pull focus back;
    // one that is not carried stays wanted.
    if (wanted->isCarried)
        m_page.setWantedEpisode(std::nullopt);
    // focusOn has synced already, but before the wanted episode was cleared.
    sync();
}

DetailFocus::Title TVDetailFocus::title() const
{
    // With no model the default facts are returned, so callers need no null check of their own.
    DetailFocus::Title facts;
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

void TVDetailFocus::apply(const DetailFocus::Reaction &reaction)
{
    if (reaction.scroll)
        Q_EMIT scrollRequested(reaction.scroll->anchor, reaction.scroll->centred, reaction.scroll->animated);
    sync();
}

void TVDetailFocus::sync()
{
    const QString focused = m_page.focused().value_or(QString());
    // Only the focused key is compared; the other two signals go out on every call, even if
    // nothing changed.
    if (focused != m_focused) {
        m_focused = focused;
        Q_EMIT focusedChanged();
    }
    Q_EMIT wantedEpisodeChanged();
    Q_EMIT rulesChanged();
}

void TVDetailFocus::serveRequest()
{
    if (!m_complete || !m_model || !m_model->focusRequest())
        return;
    const auto request = m_model->focusRequest();
    // The snapshot is taken while the request is still in the model, so it has hasFocusRequest
    // set. The request is cleared before the reaction is applied, so that whatever the scroll and
    // focus signals set off does not find it pending and serve it twice.
    const auto reaction = m_page.requestArrived(title(), request);
    m_model->clearFocusRequest();
    apply(reaction);
}

void TVDetailFocus::followShownSeason()
{
    const auto id = idOf(m_model->shownSeason());
    // The signal may come for the same season with new content, which must not count as a change
    // of season.
    if (id == m_shownSeasonID)
        return;
    m_shownSeasonID = id;
    apply(m_page.shownSeasonChanged(title()));
}

void TVDetailFocus::followSelectedSeason()
{
    const auto id = idOf(m_model->selectedSeasonItem());
    if (id == m_selectedSeasonID)
        return;
    m_selectedSeasonID = id;
    // Takes no title and returns no reaction, so sync is called directly and nothing scrolls.
    m_page.selectedSeasonChanged();
    sync();
}

void TVDetailFocus::followSettling()
{
    if (!m_complete || !m_model)
        return;
    apply(m_page.playSettledChanged(title()));
}

} // namespace zavelo
