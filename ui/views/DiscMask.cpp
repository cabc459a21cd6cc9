/*
 * Answers hit tests for an item by passing its current size to a free function that tests the
 * point against the inscribed disc; without an item, nothing is hit.
 */
#include "ui/views/DiscMask.h"

namespace zavelo::ui
{

QQuickItem *DiscMask::item() const
{
    return m_item;
}

void DiscMask::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    Q_EMIT itemChanged();
}

bool DiscMask::contains(const QPointF &point) const
{
    return m_item && discContains(m_item->size(), point);
}

bool discContains(QSizeF size, QPointF point)
{
    const double radius = std::min(size.width(), size.height()) / 2;
    const QPointF offset = point - QPointF(size.width() / 2, size.height() / 2);
    // Comparing squares avoids a root: at 40 by 20 the radius is 10, so (20, 0) is in (100 <= 100)
    // and (5, 10) is out (225 > 100).
    return QPointF::dotProduct(offset, offset) <= radius * radius;
}

} // namespace zavelo::ui
