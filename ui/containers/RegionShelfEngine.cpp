#include "ui/containers/RegionShelfEngine.h"

#include "core/async/SystemClock.h"
#include "ui/environment/MeasuredLayout.h"
#include "ui/environment/Motion.h"
#include "ui/environment/ZaveloEnvironment.h"

#include <QQuickWindow>
#include <cmath>

namespace zavelo::ui
{

namespace
{

// The fold is measured in the coordinates of the layout that publishes it: the shelf's place is measured there.
QQuickItem *layoutSpace(QQuickItem *item)
{
    for (QQuickItem *above = item ? item->parentItem() : nullptr; above; above = above->parentItem()) {
        // Asked of the meta-object, not cast: a layout being destroyed is no longer one.
        if (above->metaObject()->inherits(&MeasuredLayout::staticMetaObject))
            return above;
    }
    return item && item->window() ? item->window()->contentItem() : nullptr;
}

} // namespace

RegionShelfEngine::RegionShelfEngine(QObject *parent)
    : QObject(parent)
    , m_clock(&systemClock())
{
}

RegionShelfEngine::~RegionShelfEngine()
{
    if (m_settle)
        m_settle->cancel();
}

void RegionShelfEngine::setClock(Clock &clock)
{
    m_clock = &clock;
}

void RegionShelfEngine::setShelf(QQuickItem *shelf)
{
    if (shelf == m_shelf)
        return;
    if (m_environment)
        disconnect(m_environment, nullptr, this, nullptr);
    if (m_shelf)
        disconnect(m_shelf, nullptr, this, nullptr);
    m_shelf = shelf;
    m_environment = shelf ? ZaveloEnvironment::of(shelf) : nullptr;
    if (shelf) {
        connect(m_environment, &ZaveloEnvironment::layoutChanged, this, [this] {
            measurePlace();
            replan();
        });
        connect(m_environment, &ZaveloEnvironment::themeChanged, this, &RegionShelfEngine::replan);
        connect(m_environment, &ZaveloEnvironment::layoutFrozenChanged, this, [this] {
            setFrozen(m_environment->layoutFrozen());
        });
        connect(shelf, &QQuickItem::widthChanged, this, &RegionShelfEngine::measurePlace);
        connect(shelf, &QQuickItem::windowChanged, this, &RegionShelfEngine::watchAncestors);
        setFrozen(m_environment->layoutFrozen());
    }
    Q_EMIT shelfChanged();
    watchAncestors();
}

void RegionShelfEngine::setProbe(QQuickItem *probe)
{
    if (probe == m_probe)
        return;
    disconnect(m_probeConnection);
    m_probe = probe;
    if (auto *cards = probe ? probe->property("contentItem").value<QQuickItem *>() : nullptr)
        m_probeConnection = connect(cards, &QQuickItem::childrenChanged, this, &RegionShelfEngine::measureCard);
    Q_EMIT probeChanged();
    measureCard();
}

void RegionShelfEngine::measureCard()
{
    disconnect(m_cardConnection);
    auto *cards = m_probe ? m_probe->property("contentItem").value<QQuickItem *>() : nullptr;
    QQuickItem *card = cards ? cards->childItems().value(0) : nullptr;
    // Without a card there is nothing to measure; a card is placed before it has its width.
    if (!card)
        return;
    m_cardConnection = connect(card, &QQuickItem::widthChanged, this, &RegionShelfEngine::measureCard);
    const double width = card->width();
    if (!(width > 0) || !std::isfinite(width) || m_card.latest == width)
        return;
    const double before = cardWidth();
    m_card.measure(width, holding());
    if (cardWidth() != before)
        Q_EMIT cardWidthChanged();
    replan();
}

void RegionShelfEngine::setCount(int count)
{
    if (count == m_count)
        return;
    m_count = count;
    Q_EMIT countChanged();
    repage();
}

void RegionShelfEngine::setRow(QQuickItem *row)
{
    if (row == m_row)
        return;
    m_row = row;
    Q_EMIT rowChanged();
}

bool RegionShelfEngine::crossed() const
{
    // A shelf beside the hinge, not across it, keeps its heading whole.
    return m_fold && m_fold->first > 0 && m_fold->first < m_fold->width;
}

double RegionShelfEngine::headingWidth() const
{
    const double margin = m_environment ? m_environment->theme().screenHorizontal : 0;
    return crossed() ? std::max(m_fold->first - margin, 0.0) : 0;
}

void RegionShelfEngine::watchAncestors()
{
    for (const auto &connection : std::as_const(m_ancestorConnections))
        disconnect(connection);
    m_ancestorConnections.clear();
    QQuickItem *space = layoutSpace(m_shelf);
    // The shelf's place in the layout moves with every item between them.
    for (QQuickItem *item = m_shelf; item && item != space; item = item->parentItem()) {
        m_ancestorConnections.append(connect(item, &QQuickItem::xChanged, this, &RegionShelfEngine::measurePlace));
        m_ancestorConnections.append(
            connect(item, &QQuickItem::parentChanged, this, &RegionShelfEngine::watchAncestors));
    }
    measurePlace();
}

void RegionShelfEngine::measurePlace()
{
    QQuickItem *space = layoutSpace(m_shelf);
    if (!m_shelf || !space)
        return;
    const ShelfPlace place{m_shelf->mapToItem(space, QPointF(0, 0)).x(), m_shelf->width()};
    if (m_place.latest == place)
        return;
    m_place.measure(place, holding());
    replan();
}

void RegionShelfEngine::setFrozen(bool frozen)
{
    if (m_settle)
        m_settle->cancel();
    m_settle.reset();
    m_frozen = frozen;
    if (frozen) {
        m_settling = true;
    } else if (m_settling && m_environment) {
        m_settle =
            settleLater(QPointer(this), *m_clock, Duration::fromSeconds(m_environment->theme().layoutSettleDuration));
    } else {
        commit();
    }
}

Task<> RegionShelfEngine::settleLater(QPointer<RegionShelfEngine> engine, Clock &clock, Duration wait)
{
    const bool slept = co_await clock.sleep(wait);
    if (!slept || !engine)
        co_return;
    engine->m_settling = false;
    engine->commit();
}

void RegionShelfEngine::commit()
{
    const double before = cardWidth();
    m_place.commit();
    m_card.commit();
    if (cardWidth() != before)
        Q_EMIT cardWidthChanged();
    replan();
}

void RegionShelfEngine::replan()
{
    const bool wasCrossed = crossed();
    const double wasHeading = headingWidth();
    m_fold = m_environment ? shelfFold(m_environment->layout().fold, m_place.value) : std::nullopt;
    std::optional<ShelfPlan> plan;
    if (m_environment) {
        const ZaveloTheme theme = m_environment->theme();
        plan = planShelf(m_fold, m_card.value, theme.screenHorizontal, theme.itemGap);
    }
    if (plan == m_plan) {
        if (crossed() != wasCrossed || headingWidth() != wasHeading)
            Q_EMIT planChanged();
        return;
    }
    m_plan = plan;
    repage();
    Q_EMIT planChanged();
    // The plan is the paged row's identity: a new one starts it again at its first page.
    if (m_plan)
        Q_EMIT snapTo(0, false);
}

void RegionShelfEngine::repage()
{
    QList<ShelfPageRow> rows;
    if (m_plan) {
        for (const ShelfPaging::Page &page : ShelfPaging::pages(m_count, m_plan->perRegion)) {
            rows.append(ShelfPageRow{QString::number(page.firstBegin),
                                     page.firstBegin,
                                     page.firstEnd,
                                     page.secondBegin,
                                     page.secondEnd});
        }
    }
    m_pages.setRows(std::move(rows));
}

double RegionShelfEngine::rowNumber(const char *property) const
{
    const double value = m_row ? m_row->property(property).toDouble() : 0;
    return std::isfinite(value) ? value : 0;
}

bool RegionShelfEngine::snaps() const
{
    // A screen reader moves the row itself, card by card.
    return m_plan && m_row && m_row->window() && !Motion::instance()->screenReader();
}

void RegionShelfEngine::snapToward(double proposed, double velocity, bool queued)
{
    const double offset = rowNumber("contentX");
    const double target =
        ShelfPaging::target(m_plan->pageWidth(), offset, proposed, rowNumber("contentWidth"), velocity, false);
    if (!queued && std::abs(target - offset) <= 1)
        return;
    const bool animated = !Motion::instance()->reduceMotion();
    if (!queued) {
        Q_EMIT snapTo(target, animated);
        return;
    }
    // Flickable starts its own motion after telling that a flick started: the snap replaces it a turn later.
    QMetaObject::invokeMethod(
        this,
        [this, target, animated] {
            if (snaps())
                Q_EMIT snapTo(target, animated);
        },
        Qt::QueuedConnection);
}

void RegionShelfEngine::flickStarted()
{
    if (!snaps())
        return;
    // Where the flick would come to rest: Flickable decelerates at a constant rate.
    const double velocity = rowNumber("horizontalVelocity");
    const double deceleration = std::max(rowNumber("flickDeceleration"), 1.0);
    const double proposed = rowNumber("contentX") + std::copysign(velocity * velocity / (2 * deceleration), velocity);
    snapToward(proposed, velocity, true);
}

void RegionShelfEngine::movementEnded(bool snapping)
{
    if (snapping || !snaps())
        return;
    // A release without a fling rests on the page nearest to where it was let go.
    snapToward(rowNumber("contentX"), 0, false);
}

void RegionShelfEngine::wheelTurned(double angleDelta)
{
    if (angleDelta == 0 || !snaps())
        return;
    // A wheel moves in small steps that a release would take back to the page they left: a turn, however many
    // notches it brings, goes on to the neighbouring page like a fling.
    const double direction = angleDelta < 0 ? 1 : -1;
    snapToward(rowNumber("contentX") + direction * m_plan->pageWidth(), direction, false);
}

void RegionShelfEngine::cardFocused(double x)
{
    if (!m_plan || !m_row)
        return;
    const double page = m_plan->pageWidth();
    const double start = std::floor(std::max(x, 0.0) / page) * page;
    const double offset = rowNumber("contentX");
    if (std::abs(start - offset) > 1)
        Q_EMIT snapTo(start, !Motion::instance()->reduceMotion());
}

} // namespace zavelo::ui
