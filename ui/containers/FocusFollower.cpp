/*
 * Watches the active focus item of the window this item is in and, when the focus lies inside the
 * container, reports the container's child around it. Entering another window moves the connection
 * there.
 */
#include "ui/containers/FocusFollower.h"

#include <QQuickWindow>

namespace zavelo::ui
{

FocusFollower::FocusFollower(QQuickItem *parent)
    : QQuickItem(parent)
{
}

QQuickItem *FocusFollower::container() const
{
    return m_container;
}

void FocusFollower::setContainer(QQuickItem *container)
{
    if (m_container == container)
        return;
    m_container = container;
    Q_EMIT containerChanged();
}

void FocusFollower::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        followWindow(value.window);
}

void FocusFollower::followWindow(QQuickWindow *window)
{
    // The old connection goes first, so that a window left behind no longer reports its focus
    // here.
    disconnect(m_windowConnection);
    if (window)
        m_windowConnection = connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::focusMoved);
}

void FocusFollower::focusMoved()
{
    if (!m_container || !window())
        return;
    QQuickItem *focused = window()->activeFocusItem();
    // The walk ends at null when the focus is outside the container or on the container itself,
    // and nothing is reported then.
    QQuickItem *child = focused;
    while (child && child->parentItem() != m_container)
        child = child->parentItem();
    if (child)
        Q_EMIT focusedWithin(child, focused->mapRectToItem(m_container, focused->boundingRect()));
}

} // namespace zavelo::ui
