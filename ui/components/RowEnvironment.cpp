/*
 * Resolves two inherited flags along the item tree: an item's own value wins, then its parent
 * item's resolved value, then false. Attaching to one item attaches to its ancestors too, because
 * followParent asks for the parent's object and that constructor does the same. Later changes
 * travel down by the changed signals, each level recomputing in refresh.
 */
#include "ui/components/RowEnvironment.h"

#include <QQuickItem>

namespace zavelo::ui
{

RowEnvironment::RowEnvironment(QObject *owner)
    : QObject(owner)
    , m_item(qobject_cast<QQuickItem *>(owner))
{
    if (m_item) {
        connect(m_item, &QQuickItem::parentChanged, this, &RowEnvironment::followParent);
        followParent();
    }
}

RowEnvironment *RowEnvironment::qmlAttachedProperties(QObject *object)
{
    // The object is a direct child of its item, so a C++ call finds the one already there instead
    // of adding a second with separate flags.
    auto *existing = object->findChild<RowEnvironment *>(QString(), Qt::FindDirectChildrenOnly);
    return existing ? existing : new RowEnvironment(object);
}

bool RowEnvironment::disabledByLift() const
{
    return m_disabledByLift.resolved;
}

void RowEnvironment::setDisabledByLift(bool lifted)
{
    m_disabledByLift.own = lifted;
    refresh();
}

void RowEnvironment::resetDisabledByLift()
{
    m_disabledByLift.own.reset();
    refresh();
}

bool RowEnvironment::ignoresPress() const
{
    return m_ignoresPress.resolved;
}

void RowEnvironment::setIgnoresPress(bool ignores)
{
    m_ignoresPress.own = ignores;
    refresh();
}

void RowEnvironment::resetIgnoresPress()
{
    m_ignoresPress.own.reset();
    refresh();
}

void RowEnvironment::followParent()
{
    // After reparenting, the former parent must no longer trigger refreshes here.
    for (const auto &connection : std::as_const(m_parentConnections))
        disconnect(connection);
    m_parentConnections.clear();
    QQuickItem *parentItem = m_item->parentItem();
    m_parent = parentItem ? qmlAttachedProperties(parentItem) : nullptr;
    if (m_parent) {
        m_parentConnections.append(
            connect(m_parent, &RowEnvironment::disabledByLiftChanged, this, &RowEnvironment::refresh));
        m_parentConnections.append(
            connect(m_parent, &RowEnvironment::ignoresPressChanged, this, &RowEnvironment::refresh));
    }
    refresh();
}

void RowEnvironment::refresh()
{
    // A written false is still an own value: under a true parent it gives false, whereas a reset
    // flag gives true.
    const bool lifted = m_disabledByLift.own.value_or(m_parent && m_parent->disabledByLift());
    const bool ignores = m_ignoresPress.own.value_or(m_parent && m_parent->ignoresPress());
    // Signalling only a changed result stops the cascade at a descendant whose own value hides the
    // parent's.
    if (lifted != m_disabledByLift.resolved) {
        m_disabledByLift.resolved = lifted;
        Q_EMIT disabledByLiftChanged();
    }
    if (ignores != m_ignoresPress.resolved) {
        m_ignoresPress.resolved = ignores;
        Q_EMIT ignoresPressChanged();
    }
}

} // namespace zavelo::ui
