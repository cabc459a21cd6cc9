/*
 * Adopts an item only if it has no QObject parent yet, so an existing owner is never replaced.
 */
#include "ui/behaviours/ItemOwner.h"

namespace zavelo::ui
{

QQuickItem *ItemOwner::item() const
{
    return m_item;
}

void ItemOwner::setItem(QQuickItem *item)
{
    if (m_item == item)
        return;
    m_item = item;
    if (m_item && !m_item->parent() && parent())
        m_item->setParent(parent());
    Q_EMIT itemChanged();
}

} // namespace zavelo::ui
