/*
 * Brings a flickable to rest on page tops around a horizontal hinge. Changes in the flickable, its
 * environment or its fold source arrive at measure(), which reads the live values, feeds them to
 * m_measurement and ends in refresh(), where the context receives the geometry. Gestures read that
 * geometry, ask RegionSnapping for a target and emit snapTo, leaving the motion to the listener.
 * Page positions count from the top inset, so the code adds state.inset to contentY on the way in
 * and subtracts it on the way out.
 */
#include "ui/containers/RegionScrollEngine.h"

#include "core/HoldSource.h"
#include "core/async/SystemClock.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/RegionSnapping.h"
#include "ui/region/ZaveloRegion.h"

#include <QQuickWindow>
#include <cmath>

namespace zavelo::ui
{

namespace
{

} // namespace

RegionScrollEngine::RegionScrollEngine(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
    // The new value is stored before pagedChanged is emitted, so listeners that read paged() see
    // it; the scroll then realigns without animation.
    connect(m_context.state(), &RegionScrollState::pagingEngagedNotice, this, [this](bool engaged) {
        if (engaged == m_pagedNow)
            return;
        m_pagedNow = engaged;
        Q_EMIT pagedChanged();
        settle(false);
    });
    // While a screen reader runs, snaps() is false and this call does nothing; it takes effect
    // when the reader goes off.
    connect(Motion::instance(), &Motion::screenReaderChanged, this, [this] {
        settle(false);
    });
}

RegionScrollEngine::~RegionScrollEngine()
{
    if (m_settle)
        m_settle->cancel();
}

void RegionScrollEngine::setClock(Clock &clock)
{
    m_clock = &clock;
}

void RegionScrollEngine::setFlickable(QQuickItem *flickable)
{
    if (!holdSource(m_flickable, flickable, m_connections))
        return;
    m_environment = flickable ? ZaveloEnvironment::of(flickable) : nullptr;
    m_region = flickable ? ZaveloRegion::of(flickable) : nullptr;
    if (flickable) {
        // The Flickable's own signals, named: its class is not public API.
        for (const char *signal : {SIGNAL(heightChanged()),
                                   SIGNAL(topMarginChanged()),
                                   SIGNAL(bottomMarginChanged()),
                                   SIGNAL(contentYChanged()),
                                   SIGNAL(contentHeightChanged())})
            m_connections.append(connect(flickable, signal, this, SLOT(measure())));
        m_connections.append(connect(flickable, &QQuickItem::windowChanged, this, &RegionScrollEngine::measure));
        const auto remeasure = [this] {
            follow();
            measure();
        };
        m_connections.append(connect(m_environment, &ZaveloEnvironment::layoutChanged, this, remeasure));
        m_connections.append(connect(m_region, &ZaveloRegion::foldSourceChanged, this, remeasure));
        m_connections.append(connect(m_environment, &ZaveloEnvironment::layoutFrozenChanged, this, [this] {
            setFrozen(m_environment->layoutFrozen());
        }));
        // Taken over directly, not through setFrozen(), so no settle wait starts here. It must be
        // set before the measure() below, which hands it to m_measurement.
        m_frozen = m_environment->layoutFrozen();
        follow();
    }
    Q_EMIT flickableChanged();
    measure();
}

bool RegionScrollEngine::paged() const
{
    // Paging needs both: content that has engaged it, and a geometry, which refresh() takes away
    // when the layout is not stacked.
    return m_context.hasGeometry() && m_pagedNow;
}

double RegionScrollEngine::tail() const
{
    const auto geometry = m_context.geometry();
    return paged() && geometry ? geometry->tail : 0;
}

void RegionScrollEngine::follow()
{
    disconnect(m_foldSourceConnection);
    if (FoldSource *source = m_region ? m_region->foldSource() : nullptr)
        m_foldSourceConnection = connect(source, &FoldSource::changed, this, &RegionScrollEngine::measure);
}

double RegionScrollEngine::number(const char *property) const
{
    // A missing flickable or property reads as 0, and NaN or infinity becomes 0 too, so neither
    // reaches the geometry.
    const double value = m_flickable ? m_flickable->property(property).toDouble() : 0;
    return std::isfinite(value) ? value : 0;
}

void RegionScrollEngine::measure()
{
    if (!m_flickable || !m_environment)
        return;
    const bool stacked = m_environment->layout().isStackedFold();
    if (stacked != m_stacked) {
        m_stacked = stacked;
        Q_EMIT stackedChanged();
    }
    RegionScrollState &state = *m_context.state();
    state.offset = number("contentY");
    state.contentHeight = number("contentHeight");
    m_context.setSpace(m_flickable->property("contentItem").value<QQuickItem *>());
    m_context.setVisible(state.offset, number("height"));

    // Where the hinge crosses the scroll's full frame, from the window's division regions.
    double stripInWindow = 0;
    m_stripLength = 0;
    FoldSource *source = m_region->foldSource();
    if (stacked && source && m_flickable->window()) {
        QList<DivisionRegion> regions = source->divisionRegions(m_flickable->window()->size());
        for (DivisionRegion &region : regions)
            region.frame = m_flickable->mapRectFromScene(region.frame);
        const auto fold = detectFold(regions, m_flickable->size());
        if (fold && fold->arrangement == ZaveloFold::Arrangement::stacked) {
            stripInWindow = fold->start;
            m_stripLength = fold->length;
        }
    }

    // Two insets come back: the measured one converts between contentY and page positions, the
    // applied one goes into the metrics that shape the geometry.
    const RegionInsetHold::Insets insets = state.insetHold.update(number("topMargin"), state.offset);
    state.inset = insets.measured;
    const RegionMetrics live{insets.applied, number("bottomMargin"), number("height"), stripInWindow};
    if (live != m_live) {
        m_live = live;
        m_measurement.update(live, m_frozen);
    }
    // Runs even when the metrics are unchanged, because m_stacked and m_stripLength are not part
    // of them.
    refresh();
    if (state.insetHold.ended) {
        // Queued, so it settles after the current change has been handled. The generation taken
        // now is compared then, and a different one drops the settle.
        QMetaObject::invokeMethod(
            this,
            [this, generation = state.generation()] {
                if (m_context.state()->generation() == generation)
                    settle(true);
            },
            Qt::QueuedConnection);
    }
}

void RegionScrollEngine::setFrozen(bool frozen)
{
    // A wait begun by an earlier thaw must neither end during a new freeze nor run beside a new
    // wait, so it is dropped in both cases.
    if (m_settle)
        m_settle->cancel();
    m_settle.reset();
    m_frozen = frozen;
    m_measurement.update(m_live, frozen);
    if (!frozen && m_measurement.held && m_environment) {
        m_settle =
            settleLater(QPointer(this), *m_clock, Duration::fromSeconds(m_environment->theme().layoutSettleDuration));
    }
    refresh();
}

// Static with a guarded pointer, because the engine can be destroyed while the coroutine sleeps. A
// sleep that reports failure leaves the measurements as they are.
Task<> RegionScrollEngine::settleLater(QPointer<RegionScrollEngine> engine, Clock &clock, Duration wait)
{
    const bool slept = co_await clock.sleep(wait);
    if (!slept || !engine)
        co_return;
    engine->m_measurement.settle();
    engine->refresh();
}

void RegionScrollEngine::refresh()
{
    const bool wasPaged = paged();
    const std::optional<RegionGeometry> before = m_context.geometry();
    std::optional<RegionGeometry> geometry;
    // Without a stacked fold the geometry stays empty, which makes both paged() and snaps() false.
    if (m_stacked)
        geometry = m_measurement.inUse(m_live, m_frozen).geometry(m_stripLength);
    m_context.setHolding(m_measurement.holding(m_frozen));
    m_context.setGeometry(geometry);
    if (paged() != wasPaged)
        Q_EMIT pagedChanged();
    if (geometry != before)
        settle(false);
}

bool RegionScrollEngine::snaps() const
{
    // The environment also changes while the flickable is being destroyed (it leaves its window and parent
    // first): nothing moves a flickable outside a window.
    return m_flickable && m_flickable->window() && m_context.hasGeometry() && m_context.state()->pagingEngaged()
        && !Motion::instance()->screenReader();
}

void RegionScrollEngine::settle(bool animated)
{
    RegionScrollState &state = *m_context.state();
    if (!state.idle || !snaps())
        return;
    const auto target =
        RegionSnapping::settleTarget(*m_context.geometry(), {state.offset, state.inset, state.contentHeight});
    if (target)
        Q_EMIT snapTo(*target - state.inset, animated && !Motion::instance()->reduceMotion());
}

void RegionScrollEngine::flickStarted()
{
    if (!snaps())
        return;
    RegionScrollState &state = *m_context.state();
    // Where the flick would come to rest: Flickable decelerates at a constant rate.
    const double velocity = number("verticalVelocity");
    // The lower bound of 1 prevents a division by zero, as number() gives 0 for a value it cannot
    // read.
    const double deceleration = std::max(number("flickDeceleration"), 1.0);
    // Squaring loses the sign, so copysign puts it back: a velocity of -1000 with a deceleration
    // of 2000 gives 1000000 / 4000 = 250, and the proposal lies 250 before the current position.
    const double proposed =
        state.offset + state.inset + std::copysign(velocity * velocity / (2 * deceleration), velocity);
    const double target = RegionSnapping::pagingTarget(*m_context.geometry(),
                                                       {state.offset, state.inset, state.contentHeight},
                                                       proposed,
                                                       velocity);
    // Flickable starts its own motion after telling that a flick started: the snap replaces it a turn later.
    QMetaObject::invokeMethod(
        this,
        [this, contentY = target - state.inset] {
            // Asked again because the window, the geometry or the paging may have gone since the
            // call was queued.
            if (snaps())
                Q_EMIT snapTo(contentY, !Motion::instance()->reduceMotion());
        },
        Qt::QueuedConnection);
}

void RegionScrollEngine::movementStarted()
{
    m_context.state()->idle = false;
}

void RegionScrollEngine::movementEnded(bool snapping)
{
    RegionScrollState &state = *m_context.state();
    // Set before the early return, so that later settle() calls are let through even when a snap
    // took over this movement.
    state.idle = true;
    if (snapping || !snaps())
        return;
    // A release without a fling rests on the page nearest to where it was let go.
    const double from = state.offset + state.inset;
    const double target =
        RegionSnapping::pagingTarget(*m_context.geometry(), {state.offset, state.inset, state.contentHeight}, from, 0);
    if (std::abs(target - from) > 1)
        Q_EMIT snapTo(target - state.inset, !Motion::instance()->reduceMotion());
}

void RegionScrollEngine::wheelTurned(double angleDelta)
{
    if (angleDelta == 0 || !snaps())
        return;
    // A wheel moves in small steps that a release would take back to the page they left: a turn, however many
    // notches it brings, goes on to the neighbouring page like a fling.
    RegionScrollState &state = *m_context.state();
    // Only the sign of the turn counts: with a period of 400 and a position of 800, a delta of
    // -120 proposes 1200 and one of 120 proposes 400.
    const double direction = angleDelta < 0 ? 1 : -1;
    const double from = state.offset + state.inset;
    const double target = RegionSnapping::pagingTarget(*m_context.geometry(),
                                                       {state.offset, state.inset, state.contentHeight},
                                                       from + direction * m_context.geometry()->period(),
                                                       direction);
    if (std::abs(target - from) > 1)
        Q_EMIT snapTo(target - state.inset, !Motion::instance()->reduceMotion());
}

double RegionScrollEngine::restShowing(double contentY, double top)
{
    if (!snaps())
        return contentY;
    // Showing the least would leave the strip across an item: the page holding the item comes into view whole.
    const double period = m_context.geometry()->period();
    // With a period of 400, an inset of 20 and a top of 950, floor(950 / 400) = 2 gives the page
    // top 800, hence a contentY of 780.
    return std::floor(top / period) * period - m_context.state()->inset;
}

} // namespace zavelo::ui
