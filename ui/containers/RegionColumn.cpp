/*
 * Stacks the visible children vertically and takes its implicit size from them, with positions
 * that RegionPaging fits to the scroll's page geometry when there is one. Changes to the children,
 * width, padding, spacing or region context end in arrange, which returns early until the
 * component is complete. With a geometry and a known width it also records with the scroll state
 * whether the children were slotted; followContext and the destructor take that record back.
 */
#include "ui/containers/RegionColumn.h"

#include "ui/region/RegionPaging.h"
#include "ui/region/ZaveloRegion.h"

#include <algorithm>

namespace zavelo::ui
{

RegionColumn::RegionColumn(QQuickItem *parent)
    : QQuickItem(parent)
    , m_region(ZaveloRegion::of(this))
{
    connect(m_region, &ZaveloRegion::contextChanged, this, &RegionColumn::followContext);
    followContext();
}

RegionColumn::~RegionColumn()
{
    // The region and the children change as QQuickItem's destructor runs, when this is no longer a column.
    disconnect(m_region, nullptr, this, nullptr);
    for (QQuickItem *child : childItems())
        disconnect(child, nullptr, this, nullptr);
    // The record is kept under this column's address, so it has to go before the column does.
    if (m_reportedTo)
        m_reportedTo->forget(this);
}

void RegionColumn::setSpacing(double spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    Q_EMIT spacingChanged();
    arrange();
}

void RegionColumn::setTopPadding(double padding)
{
    if (padding == m_topPadding)
        return;
    m_topPadding = padding;
    Q_EMIT paddingChanged();
    arrange();
}

void RegionColumn::setBottomPadding(double padding)
{
    if (padding == m_bottomPadding)
        return;
    m_bottomPadding = padding;
    Q_EMIT paddingChanged();
    arrange();
}

void RegionColumn::componentComplete()
{
    QQuickItem::componentComplete();
    // Calls to arrange return early while QML is still building the item, so the properties and
    // children set meanwhile are placed here.
    arrange();
}

void RegionColumn::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemChildAddedChange) {
        QQuickItem *child = value.item;
        connect(child, &QQuickItem::heightChanged, this, &RegionColumn::arrange);
        connect(child, &QQuickItem::widthChanged, this, &RegionColumn::arrange);
        connect(child, &QQuickItem::visibleChanged, this, &RegionColumn::arrange);
        arrange();
    } else if (change == ItemChildRemovedChange) {
        // A child taken out may live on under another parent, where its size must no longer
        // rearrange this column.
        disconnect(value.item, nullptr, this, nullptr);
        arrange();
    }
}

void RegionColumn::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The height is a result of arrange, not an input to it. The width matters, as heights are
    // kept and reports made only once it is above zero.
    if (newGeometry.width() != oldGeometry.width())
        arrange();
}

void RegionColumn::followContext()
{
    for (const auto &connection : std::as_const(m_contextConnections))
        disconnect(connection);
    m_contextConnections.clear();
    // When the context differs from the one followed so far, the old state forgets this column
    // before the new context is taken.
    if (m_reportedTo && m_context != m_region->context()) {
        m_reportedTo->forget(this);
        m_reportedTo = nullptr;
    }
    m_context = m_region->context();
    if (m_context) {
        m_contextConnections.append(connect(m_context, &RegionContext::geometryChanged, this, &RegionColumn::arrange));
        m_contextConnections.append(connect(m_context, &RegionContext::holdingChanged, this, &RegionColumn::arrange));
    }
    arrange();
}

QList<double> RegionColumn::heights(const QList<QQuickItem *> &shown)
{
    // Sizes stay as they were while the scroll holds its measurements, unless children came or went.
    if (m_context && m_context->holding() && m_heights.size() == shown.size())
        return m_heights;
    QList<double> measured;
    measured.reserve(shown.size());
    for (QQuickItem *child : shown)
        measured.append(child->height());
    // Heights taken before the column has a width serve this pass only: they may change once the
    // width is known, and a hold would otherwise freeze them.
    if (width() > 0)
        m_heights = measured;
    return measured;
}

void RegionColumn::arrange()
{
    // Placing a child can resize a sibling that binds to it; one pass at a time.
    if (m_arranging || !isComponentComplete())
        return;
    m_arranging = true;
    QList<QQuickItem *> shown;
    double widest = 0;
    for (QQuickItem *child : childItems()) {
        if (!child->isVisible())
            continue;
        shown.append(child);
        widest = std::max(widest, child->width());
    }
    const std::optional<RegionGeometry> geometry = m_context ? m_context->geometry() : std::nullopt;
    const RegionPaging::Placement placement = RegionPaging::place(heights(shown), geometry, m_spacing);
    // Positions count from the start of the stack, so the top padding is added to each. With 10
    // above, 20 below and a placed height of 300, the implicit height is 330.
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->setY(m_topPadding + placement.positions[i]);
    setImplicitWidth(widest);
    setImplicitHeight(m_topPadding + placement.height + m_bottomPadding);
    // Without a width the heights are provisional, so the scroll is told nothing yet.
    if (geometry && width() > 0) {
        m_reportedTo = m_context->state();
        m_reportedTo->record(this, placement.slotted);
    }
    const bool slotted = geometry && placement.slotted;
    if (slotted != m_slotted) {
        m_slotted = slotted;
        Q_EMIT slottedChanged();
    }
    m_arranging = false;
}

} // namespace zavelo::ui
