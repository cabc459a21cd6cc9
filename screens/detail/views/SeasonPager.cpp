/*
 * Keeps a pager of season pages in step with the page's selected season, whichever of the two
 * changes first. A gesture or a new selection begins a move, which holds the height and scroll
 * values from its start until settle() picks the landing page, may ask for a scroll correction and
 * may choose the season landed on. Selections are shown by a slide or a crossfade, asked of the
 * view through signals; the view answers with showing(), idle(), fadedOut() and fadedIn(). A fade
 * carries a token, and raising the counter makes late answers to it count for nothing.
 */
#include "screens/detail/views/SeasonPager.h"

#include "screens/detail/views/DetailPageSeasons.h"
#include "screens/detail/views/DetailPageTexts.h"

#include <algorithm>

namespace zavelo
{

SeasonPager::SeasonPager(QObject *parent)
    : QObject(parent)
{
}

DetailPage *SeasonPager::page() const
{
    return m_page;
}

void SeasonPager::setPage(DetailPage *page)
{
    if (m_page == page)
        return;
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_page = page;
    if (m_page)
        connect(m_page->seasons(), &DetailPageSeasons::seasonsChanged, this, &SeasonPager::selectionChanged);
    m_position = selected();
    m_restPage = selected();
    Q_EMIT pageChanged();
    Q_EMIT stateChanged();
}

QString SeasonPager::selected() const
{
    return m_page ? m_page->seasons()->selectedSeasonID() : QString();
}

QList<QString> SeasonPager::seasonIDs() const
{
    return m_page ? m_page->seasons()->seasonPages()->seasonIDs() : QList<QString>();
}

QString SeasonPager::restPage() const
{
    return m_restPage;
}

bool SeasonPager::busy() const
{
    // The last test covers the time when nothing moves but the page at rest is not yet the
    // selected season.
    return m_move || m_crossfading || m_restPage != selected();
}

double SeasonPager::height() const
{
    if (m_move)
        return m_move->height;
    // A page not measured yet gives -1, which tells it apart from one with a height of 0.
    return m_heights.value(m_restPage, -1);
}

const std::optional<PagerMove> &SeasonPager::move() const
{
    return m_move;
}

const std::optional<QString> &SeasonPager::position() const
{
    return m_position;
}

QString SeasonPager::seasonTitle() const
{
    DetailModel *model = m_page ? m_page->model() : nullptr;
    if (!model || !model->selectedSeasonItem())
        return {};
    return seasonCardTitle(*model->selectedSeasonItem());
}

SeasonSteps SeasonPager::steps() const
{
    DetailModel *model = m_page ? m_page->model() : nullptr;
    // Empty steps while busy make step() and runStep() return false, so no second change of season
    // starts during a move.
    return model && !busy() ? model->seasonSteps() : SeasonSteps();
}

QStringList SeasonPager::stepNames() const
{
    QStringList names;
    const auto actions = steps().actions();
    for (const RowAccessibilityAction &action : actions)
        names.append(action.name);
    return names;
}

bool SeasonPager::runStep(const QString &name)
{
    const auto actions = steps().actions();
    for (const RowAccessibilityAction &action : actions) {
        if (action.name == name) {
            action.perform();
            return true;
        }
    }
    return false;
}

bool SeasonPager::step(bool forward)
{
    const SeasonSteps neighbours = steps();
    const auto &perform = forward ? neighbours.next : neighbours.previous;
    if (!perform)
        return false;
    perform();
    return true;
}

double SeasonPager::topInset(const QString &seasonID) const
{
    return pagerTopInset(m_move, m_heights, seasonID);
}

int SeasonPager::indexOf(const QString &seasonID) const
{
    return int(seasonIDs().indexOf(seasonID));
}

void SeasonPager::measured(const QString &seasonID, double height)
{
    // The default of -1 lets a first measurement of 0 through, while a repeated height sends no
    // signal.
    if (m_heights.value(seasonID, -1) == height)
        return;
    m_heights.insert(seasonID, height);
    // A page may be measured in the middle of a move, whose height must then be worked out again.
    if (m_move)
        grow();
    Q_EMIT stateChanged();
}

void SeasonPager::showing(int index)
{
    const auto ids = seasonIDs();
    if (index >= 0 && index < ids.size())
        m_position = ids.at(index);
}

void SeasonPager::dragged()
{
    if (m_crossfading) {
        // Outdates the running fade's token, so that its later fadedOut() or fadedIn() cannot
        // disturb the drag.
        ++m_fadeToken;
        m_crossfading = false;
        Q_EMIT unfade();
    }
    beginMove(true);
    // Set apart from the call above, because beginMove() leaves a move already under way as it is.
    m_move->byGesture = true;
    Q_EMIT stateChanged();
}

void SeasonPager::flicked()
{
    beginMove(false);
    Q_EMIT stateChanged();
}

void SeasonPager::idle()
{
    // During a crossfade the view may come to rest after the jump between the fades; fadedIn()
    // does the settling then.
    if (!m_crossfading)
        settle();
}

void SeasonPager::fadedOut(qint64 token)
{
    if (token != m_fadeToken || !m_move || !m_move->target)
        return;
    m_position = *m_move->target;
    // The jump comes between the two fades, so the pages change places before the new one fades
    // in.
    Q_EMIT jumpTo(indexOf(*m_position));
    Q_EMIT fadeIn(token);
}

void SeasonPager::fadedIn(qint64 token)
{
    if (token != m_fadeToken)
        return;
    m_crossfading = false;
    settle();
}

void SeasonPager::paneWidthChanged()
{
    // Gives up any move or fade without settling and puts the pager straight on the selected
    // season.
    ++m_fadeToken;
    m_crossfading = false;
    m_move.reset();
    m_position = selected();
    m_restPage = selected();
    Q_EMIT jumpTo(indexOf(selected()));
    Q_EMIT unfade();
    Q_EMIT stateChanged();
}

int SeasonPager::wheelTarget(int index, int count, QPointF angleDelta, QPointF pixelDelta)
{
    return stepTarget(index, count, wheelPageStep(angleDelta.x(), angleDelta.y(), pixelDelta.x(), pixelDelta.y()));
}

int SeasonPager::keyTarget(int index, int count, bool forward)
{
    return stepTarget(index, count, forward ? 1 : -1);
}

int SeasonPager::stepTarget(int index, int count, int step)
{
    if (step == 0 || m_move || m_crossfading)
        return -1;
    // The clamp makes a step past either end land on the same index, which gives -1 for no step:
    // from 4 of 5 pages, a step of 1 gives 5, clamped to 4.
    const int target = std::clamp(index + step, 0, std::max(count - 1, 0));
    if (target == index)
        return -1;
    // A wheel or key step counts as a gesture, just as a drag does.
    dragged();
    return target;
}

void SeasonPager::selectionChanged()
{
    const QString target = selected();
    // Without a selection there is no page to go to, so the pager stays as it is.
    if (target.isEmpty())
        return;
    switch (selectionMotion(m_position, target, seasonIDs(), m_reduceMotion)) {
    case PagerMotion::stay:
        if (m_crossfading)
            endCrossfade();
        break;
    case PagerMotion::slide:
        ++m_fadeToken;
        m_crossfading = false;
        beginMove(false);
        // Set after beginMove(), which may have kept an earlier move: a new selection during a
        // slide redirects that move and keeps its starting values.
        m_move->target = target;
        grow();
        m_position = target;
        // Has to follow grow(), whose height it replaces with the target's own.
        if (m_move->topOffset == 0 && m_heights.contains(target))
            m_move->height = m_heights.value(target);
        Q_EMIT slideTo(indexOf(target));
        break;
    case PagerMotion::crossfade:
        ++m_fadeToken;
        m_crossfading = true;
        beginMove(false);
        m_move->target = target;
        grow();
        // m_position stays on the old season until fadedOut() comes back with this token.
        Q_EMIT fadeOut(m_fadeToken);
        break;
    }
    Q_EMIT stateChanged();
}

void SeasonPager::beginMove(bool byGesture)
{
    // A move keeps the resting page and scroll values of its first moment, however many gestures
    // or selections join it.
    if (m_move)
        return;
    // An unmeasured page counts as 0 here, not as the -1 that height() gives.
    const double restHeight = m_heights.value(m_restPage, 0);
    m_move = PagerMove{m_restPage, m_scrolledPast, restHeight, m_contentY, m_maxY, restHeight, std::nullopt, byGesture};
    grow();
}

void SeasonPager::grow()
{
    if (m_move)
        m_move->height = grownMoveHeight(*m_move, seasonIDs(), m_heights);
}

void SeasonPager::settle()
{
    if (!m_move)
        return;
    const QString current = selected();
    const PagerSettle settle = pagerSettle(*m_move,
                                           m_position,
                                           m_heights,
                                           m_contentY,
                                           m_maxY,
                                           current.isEmpty() ? std::nullopt : std::optional(current));
    m_restPage = settle.landing;
    // Cleared before the signals and the choice of season, so that a call they lead back into this
    // class finds the pager at rest and does not settle the same move twice.
    m_move.reset();
    Q_EMIT stateChanged();
    if (settle.lift != 0)
        Q_EMIT lift(settle.lift, settle.animate);
    // The season list may have changed during the move, so a season no longer in it is not chosen.
    if (settle.select && seasonIDs().contains(*settle.select) && m_page)
        m_page->model()->chooseSeason(*settle.select, true);
}

void SeasonPager::endCrossfade()
{
    ++m_fadeToken;
    m_crossfading = false;
    Q_EMIT unfade();
    settle();
}

} // namespace zavelo
