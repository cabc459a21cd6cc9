/*
 * Walks trees recursively: the name searches follow the visual childItems(), while the count
 * follows QObject ownership through children(), so they can cover different objects.
 */
#include "bench/support/SceneSearch.h"

#include <QQuickItem>

namespace zavelo::bench
{

QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        // A match does not end the descent, so a named item inside another is listed too, after
        // it.
        found.append(itemsNamed(child, name));
    }
    return found;
}

int objectsOwned(const QObject *object)
{
    int count = 1;
    for (const QObject *child : object->children())
        count += objectsOwned(child);
    return count;
}

} // namespace zavelo::bench
