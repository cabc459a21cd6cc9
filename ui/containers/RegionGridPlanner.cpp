/*
 * Collects a grid's settings and measurements, turns them into a page plan with planGrid, and
 * publishes it as pages QML can read, together with the range of pages to build. Setting the item
 * starts this: its region gives the context to follow, and its window the focus to watch. Later
 * changes to the inputs lead to replan, which reports to the context and, when the plan differs,
 * rebuilds the pages and calls findNearPages. Scrolling and focus changes go to findNearPages
 * alone.
 */
#include "ui/containers/RegionGridPlanner.h"

#include "ui/environment/ZaveloEnvironment.h"
#include "ui/region/ZaveloRegion.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace zavelo::ui
{

RegionGridPlanner::~RegionGridPlanner()
{
    // The context knows the report by this planner's address, so it is withdrawn while that is
    // still valid.
    if (m_context)
        m_context->withdraw(this);
}

void RegionGridPlanner::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    // The old item, its environment and its region can outlive this change, and would go on
    // calling the planner if they stayed connected.
    if (m_environment)
        disconnect(m_environment, nullptr, this, nullptr);
    if (m_region)
        disconnect(m_region, nullptr, this, nullptr);
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    m_environment = item ? ZaveloEnvironment::of(item) : nullptr;
    m_region = item ? ZaveloRegion::of(item) : nullptr;
    if (item) {
        connect(m_region, &ZaveloRegion::contextChanged, this, &RegionGridPlanner::followContext);
        // A new width or text size can make cells shorter: the tallest shown cell is measured anew.
        const auto resized = [this] {
            m_observed.clear();
            replan();
        };
        connect(m_environment, &ZaveloEnvironment::textSizeChanged, this, resized);
        connect(item, &QQuickItem::widthChanged, this, resized);
        connect(item, &QQuickItem::visibleChanged, this, &RegionGridPlanner::replan);
        connect(item, &QQuickItem::windowChanged, this, &RegionGridPlanner::followWindow);
    }
    Q_EMIT inputsChanged();
    followContext();
    followWindow();
}

void RegionGridPlanner::followWindow()
{
    disconnect(m_windowConnection);
    if (QQuickWindow *window = m_item ? m_item->window() : nullptr)
        m_windowConnection =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &RegionGridPlanner::findNearPages);
}

// An item is not its own ancestor, so focus on the grid item itself does not count, only focus on
// something inside it.
bool RegionGridPlanner::focusWithin() const
{
    QQuickItem *focused = m_item && m_item->window() ? m_item->window()->activeFocusItem() : nullptr;
    return focused && m_item->isAncestorOf(focused);
}

// Makes a setter that ignores an equal value, then stores, signals and replans in that order. The
// settings share inputsChanged, so a change to one also makes QML read the others again.
#define REGION_GRID_SETTER(name, member, type)                                                                         \
    void RegionGridPlanner::name(type value)                                                                           \
    {                                                                                                                  \
        if (value == member)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        Q_EMIT inputsChanged();                                                                                        \
        replan();                                                                                                      \
    }

REGION_GRID_SETTER(setCount, m_count, int)
REGION_GRID_SETTER(setColumns, m_columns, int)
REGION_GRID_SETTER(setSpacing, m_spacing, double)
REGION_GRID_SETTER(setHeaderGap, m_headerGap, double)
REGION_GRID_SETTER(setHasHeader, m_hasHeader, bool)
REGION_GRID_SETTER(setPadsToPage, m_padsToPage, bool)
REGION_GRID_SETTER(setAfterGrid, m_afterGrid, bool)

#undef REGION_GRID_SETTER

bool RegionGridPlanner::holding() const
{
    return m_context && m_context->holding();
}

void RegionGridPlanner::setProbeHeight(double height)
{
    // The comparison is with the latest measurement, not the one in use. If 100 is in use and 110
    // came during a hold, a return to 100 still has to be taken, or the end of the hold would
    // commit 110.
    if (m_probe.latest == height)
        return;
    m_probe.measure(height, holding());
    Q_EMIT inputsChanged();
    replan();
}

void RegionGridPlanner::setHeaderHeight(double height)
{
    if (m_header.latest == height)
        return;
    m_header.measure(height, holding());
    Q_EMIT inputsChanged();
    replan();
}

void RegionGridPlanner::cellHeight(double height)
{
    // Only a taller cell counts: after 120, a cell of 118 changes nothing and one of 131 raises
    // the rows. Written as a negation, the test also turns away a height that is not a number.
    if (!(height > m_observed.latest.value_or(0)))
        return;
    m_observed.measure(height, holding());
    replan();
}

bool RegionGridPlanner::measuring() const
{
    return m_context && m_context->hasGeometry();
}

void RegionGridPlanner::followContext()
{
    RegionContext *context = m_region ? m_region->context() : nullptr;
    if (context == m_context)
        return;
    for (const auto &connection : std::as_const(m_contextConnections))
        disconnect(connection);
    m_contextConnections.clear();
    // The old context gives up this grid's report before the pointer moves on; the replan at the
    // end reports to the new one.
    if (m_context)
        m_context->withdraw(this);
    m_context = context;
    if (context) {
        m_contextConnections.append(connect(context, &RegionContext::geometryChanged, this, [this] {
            measureTop();
            replan();
        }));
        m_contextConnections.append(
            connect(context, &RegionContext::holdingChanged, this, &RegionGridPlanner::holdingChanged));
        m_contextConnections.append(
            connect(context, &RegionContext::visibleChanged, this, &RegionGridPlanner::findNearPages));
        // A context can be joined in the middle of a hold, so its present state is the starting
        // point for noticing when the hold ends.
        m_wasHolding = context->holding();
    }
    watchAncestors();
    measureTop();
    replan();
}

void RegionGridPlanner::holdingChanged()
{
    const bool now = holding();
    // Only the step from held to free commits. The four measurements are committed together before
    // the single replan, so the new plan does not mix held and fresh ones.
    if (m_wasHolding && !now) {
        m_probe.commit();
        m_header.commit();
        m_top.commit();
        m_observed.commit();
        replan();
    }
    m_wasHolding = now;
}

void RegionGridPlanner::watchAncestors()
{
    for (const auto &connection : std::as_const(m_ancestorConnections))
        disconnect(connection);
    m_ancestorConnections.clear();
    if (!m_item || !m_context)
        return;
    // The grid's top in the scroll's content moves with every item between them.
    QQuickItem *space = m_context->space();
    // The walk stops at the scroll's space, as the movement of the space itself does not change
    // where the grid lies inside it.
    for (QQuickItem *item = m_item; item && item != space; item = item->parentItem()) {
        m_ancestorConnections.append(connect(item, &QQuickItem::yChanged, this, [this] {
            measureTop();
            replan();
        }));
        m_ancestorConnections.append(
            connect(item, &QQuickItem::parentChanged, this, &RegionGridPlanner::followContext));
    }
}

void RegionGridPlanner::measureTop()
{
    if (!m_item || !m_context || !m_context->space())
        return;
    // The top is taken in the space's coordinates, because findNearPages subtracts it from the
    // scroll's visible range.
    const double top = m_item->mapToItem(m_context->space(), QPointF(0, 0)).y();
    if (m_top.latest != top)
        m_top.measure(top, holding());
}

void RegionGridPlanner::replan()
{
    // The signal goes out before the inputs are read, so a height that a listener sets in answer
    // to it is already part of this plan.
    if (measuring() != m_measuring) {
        m_measuring = measuring();
        Q_EMIT measuringChanged();
    }
    std::optional<RegionGridPlan> plan;
    RegionGridInputs inputs;
    inputs.count = m_count;
    inputs.columns = m_columns;
    inputs.spacing = m_spacing;
    inputs.headerGap = m_headerGap;
    inputs.hasHeader = m_hasHeader;
    inputs.padsToPage = m_padsToPage;
    inputs.afterGrid = m_afterGrid;
    // Rows take the taller of the probe row and the tallest cell shown: a probe of 180 and a cell
    // of 196 give 196. The values in use are read here, not the latest ones, so the plan stays
    // steady during a hold.
    inputs.rowHeight = std::max(m_probe.value.value_or(0), m_observed.value.value_or(0));
    inputs.headerHeight = m_header.value.value_or(0);
    inputs.top = m_top.value.value_or(0);
    if (measuring())
        plan = planGrid(*m_context->geometry(), inputs);

    if (m_context) {
        // This comes before the check for an equal plan, since the item's visibility can change
        // the report while the plan stays the same. A hidden grid withdraws, so that it has no say
        // in how the scroll moves.
        const RegionGridReport report = measuring() ? gridReport(inputs, plan.has_value()) : RegionGridReport::none;
        if (report == RegionGridReport::none || !m_item || !m_item->isVisible())
            m_context->withdraw(this);
        else
            m_context->report(this, report == RegionGridReport::continuous, report == RegionGridReport::slotted);
    }
    // An equal plan leaves the page list alone, so views bound to it are not rebuilt for a
    // measurement that made no difference.
    if (plan == m_plan)
        return;
    m_plan = plan;
    m_pages.clear();
    m_pageTops.clear();
    if (m_plan) {
        // Page tops are running sums that begin at the lead: with a lead of 40 and pages 800 and
        // 600 high, the tops are 40 and 840.
        double top = m_plan->lead;
        for (const QList<RegionPaging::GridSlot> &page : RegionPaging::pages(m_plan->slots)) {
            QVariantList slots;
            double height = 0;
            for (const RegionPaging::GridSlot &slot : page) {
                // The strip adds to the page only where a slot is followed by it: slots of 300 and
                // 280 with a strip of 20 after the first make a page of 600.
                const double stripAfter = slot.stripAfter ? m_plan->strip : 0;
                slots.append(QVariantMap{{QStringLiteral("slot"), slot.slot},
                                         {QStringLiteral("begin"), slot.itemsBegin},
                                         {QStringLiteral("end"), slot.itemsEnd},
                                         {QStringLiteral("height"), slot.height},
                                         {QStringLiteral("stripAfter"), stripAfter},
                                         {QStringLiteral("hasHeader"), slot.hasHeader}});
                height += slot.height + stripAfter;
            }
            m_pages.append(QVariantMap{{QStringLiteral("height"), height}, {QStringLiteral("slots"), slots}});
            m_pageTops.append(top);
            top += height;
        }
    }
    // Pages and tops are complete before listeners hear of them, and the near range comes after,
    // as it is worked out from both.
    Q_EMIT planChanged();
    findNearPages();
}

void RegionGridPlanner::findNearPages()
{
    // Without a context or pages the range is 0 to 0, which is also its initial value.
    int first = 0;
    int last = 0;
    if (m_context && !m_pageTops.isEmpty()) {
        // The pages that show, in the grid's own coordinates: a page is built as it comes into view, and goes
        // once it is out of it.
        const double top = m_top.value.value_or(0);
        const double from = m_context->visibleTop() - top;
        const double to = m_context->visibleTop() + m_context->visibleHeight() - top;
        first = -1;
        for (int page = 0; page < m_pageTops.size(); ++page) {
            const double pageTop = m_pageTops[page];
            const double pageBottom = pageTop + m_pages[page].toMap().value(QStringLiteral("height")).toDouble();
            // A page that only touches an edge does not show: with 800 to 1600 visible, a page
            // from 0 to 800 is out and one from 800 to 1600 is in.
            if (pageBottom > from && pageTop < to) {
                if (first < 0)
                    first = page;
                last = page;
            }
        }
        // When no page shows, the range falls back to the first page, so that -1 does not get out
        // as an index.
        if (first < 0)
            first = last = 0;
        // While the keys work in the grid the pages either side are made too, so that Tab and Backtab find the
        // cell past the screen's edge, whose focus then brings it into view.
        if (focusWithin()) {
            // With five pages, a range of 2 to 3 becomes 1 to 4; at either end of the grid it
            // stops at the first or last page.
            first = std::max(first - 1, 0);
            last = std::min(last + 1, int(m_pageTops.size()) - 1);
        }
    }
    if (first == m_firstNear && last == m_lastNear)
        return;
    m_firstNear = first;
    m_lastNear = last;
    Q_EMIT nearPagesChanged();
}

} // namespace zavelo::ui
