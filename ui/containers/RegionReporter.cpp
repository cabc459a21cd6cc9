/*
 * Keeps one report per reporter in the region context around the item. The context comes from the
 * item's region and is followed when it changes, while changes to the flags or to the item's
 * visibility go through send(), which either renews the report or withdraws it.
 */
#include "ui/containers/RegionReporter.h"

#include "ui/region/ZaveloRegion.h"

namespace zavelo::ui
{

RegionReporter::~RegionReporter()
{
    if (m_context)
        m_context->withdraw(this);
}

void RegionReporter::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    disconnect(m_visibility);
    disconnect(m_contextFollow);
    m_item = item;
    m_region = item ? ZaveloRegion::of(item) : nullptr;
    if (item) {
        m_visibility = connect(item, &QQuickItem::visibleChanged, this, &RegionReporter::send);
        m_contextFollow = connect(m_region, &ZaveloRegion::contextChanged, this, &RegionReporter::followContext);
    }
    Q_EMIT itemChanged();
    followContext();
}

void RegionReporter::setContinuous(bool continuous)
{
    if (continuous == m_continuous)
        return;
    m_continuous = continuous;
    Q_EMIT reportChanged();
    send();
}

void RegionReporter::setSlotted(bool slotted)
{
    if (slotted == m_slotted)
        return;
    m_slotted = slotted;
    Q_EMIT reportChanged();
    send();
}

void RegionReporter::followContext()
{
    RegionContext *context = m_region ? m_region->context() : nullptr;
    if (context == m_context)
        return;
    // The old context must lose the report before the pointer moves on, since nothing would
    // withdraw it there afterwards.
    if (m_context)
        m_context->withdraw(this);
    m_context = context;
    Q_EMIT contextChanged();
    send();
}

void RegionReporter::send()
{
    if (!m_context)
        return;
    if (m_item && m_item->isVisible())
        m_context->report(this, m_continuous, m_slotted);
    else
        m_context->withdraw(this);
}

} // namespace zavelo::ui
