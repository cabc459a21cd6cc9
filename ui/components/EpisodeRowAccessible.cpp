#include "ui/components/EpisodeRowAccessible.h"

#include "ui/components/EpisodeRowActions.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zavelo::ui
{

namespace
{

/// The item's accessible items in item order: an item that Qt Quick leaves out of the tree (no accessible
/// properties, or ignored) is skipped and its own children take its place.
void collectAccessible(const QQuickItem *item, QList<QQuickItem *> &into)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QAccessible::queryAccessibleInterface(child))
            into.append(child);
        else
            collectAccessible(child, into);
    }
}

} // namespace

EpisodeRowAccessible::EpisodeRowAccessible(QQuickItem *row, EpisodeRowActions *actions)
    : QAccessibleObject(row)
    , m_actions(actions)
{
}

QQuickItem *EpisodeRowAccessible::row() const
{
    return static_cast<QQuickItem *>(object());
}

QObject *EpisodeRowAccessible::attached() const
{
    // The `Accessible` attached object is a child of the item; its type is private to Qt Quick, so it is found
    // by its class name and read through its QML properties.
    const auto children = row()->children();
    for (QObject *child : children) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    }
    return nullptr;
}

QList<QQuickItem *> EpisodeRowAccessible::accessibleChildren() const
{
    QList<QQuickItem *> children;
    if (isValid())
        collectAccessible(row(), children);
    return children;
}

QWindow *EpisodeRowAccessible::window() const
{
    return isValid() ? row()->window() : nullptr;
}

QAccessibleInterface *EpisodeRowAccessible::parent() const
{
    if (!isValid())
        return nullptr;
    QQuickWindow *window = row()->window();
    for (QQuickItem *item = row()->parentItem(); item; item = item->parentItem()) {
        // The window's content item is not part of the tree: the window stands in for it.
        if (window && item == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(item))
            return interface;
    }
    return nullptr;
}

QAccessibleInterface *EpisodeRowAccessible::child(int index) const
{
    const QList<QQuickItem *> children = accessibleChildren();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int EpisodeRowAccessible::childCount() const
{
    return int(accessibleChildren().size());
}

int EpisodeRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(accessibleChildren().indexOf(qobject_cast<QQuickItem *>(child->object())));
}

QString EpisodeRowAccessible::text(QAccessible::Text type) const
{
    QObject *properties = isValid() ? attached() : nullptr;
    if (!properties)
        return {};
    switch (type) {
    case QAccessible::Name:
        return properties->property("name").toString();
    case QAccessible::Description:
        return properties->property("description").toString();
    default:
        return {};
    }
}

QRect EpisodeRowAccessible::rect() const
{
    if (!isValid() || !row()->window() || !row()->isVisible())
        return {};
    const QRectF scene = row()->mapRectToScene(QRectF(0, 0, row()->width(), row()->height()));
    return QRect(row()->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

QAccessible::Role EpisodeRowAccessible::role() const
{
    QObject *properties = isValid() ? attached() : nullptr;
    bool known = false;
    const int value = properties ? properties->property("role").toInt(&known) : 0;
    return known ? QAccessible::Role(value) : QAccessible::Pane;
}

QAccessible::State EpisodeRowAccessible::state() const
{
    QAccessible::State state;
    if (!isValid())
        return state;
    const QQuickItem *item = row();
    state.invisible =
        !item->window() || !item->window()->isVisible() || !item->isVisible() || qFuzzyIsNull(item->opacity());
    state.disabled = !item->isEnabled();
    state.focusable = item->activeFocusOnTab();
    state.focused = item->hasActiveFocus();
    state.pressed = item->property("pressed").toBool();
    return state;
}

void *EpisodeRowAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList EpisodeRowAccessible::actionNames() const
{
    return m_actions && isValid() ? m_actions->actionNames() : QStringList();
}

void EpisodeRowAccessible::doAction(const QString &name)
{
    if (m_actions && isValid())
        m_actions->trigger(name);
}

QStringList EpisodeRowAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

QAccessibleInterface *episodeRowAccessibleFactory(const QString &, QObject *object)
{
    if (!object || !object->isQuickItemType())
        return nullptr;
    auto *actions = object->findChild<EpisodeRowActions *>(QString(), Qt::FindDirectChildrenOnly);
    return actions ? new EpisodeRowAccessible(static_cast<QQuickItem *>(object), actions) : nullptr;
}

} // namespace zavelo::ui
