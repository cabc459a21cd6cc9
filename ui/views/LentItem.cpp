/*
 * Takes a lent item as its visual child, keeps it at its own size and hands it back when another
 * replaces it.
 */
#include "ui/views/LentItem.h"

namespace zavelo::ui
{

LentItem::LentItem(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QQuickItem *LentItem::item() const
{
    return m_item;
}

void LentItem::setItem(QQuickItem *item)
{
    if (item == m_item)
        return;
    // An item that has since been moved to another parent is left there.
    if (m_item && m_item->parentItem() == this)
        m_item->setParentItem(m_lenderParent);
    m_item = item;
    // Read before the reparenting below, after which it would be this item.
    m_lenderParent = item ? item->parentItem() : nullptr;
    if (item) {
        item->setParentItem(this);
        item->setPosition(QPointF(0, 0));
        item->setSize(size());
    }
    Q_EMIT itemChanged();
}

void LentItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item && newGeometry.size() != oldGeometry.size())
        m_item->setSize(newGeometry.size());
}

} // namespace zavelo::ui
