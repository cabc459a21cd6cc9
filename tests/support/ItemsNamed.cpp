/*
 * Finds items by objectName with one recursive walk over visual children, which the four public
 * functions share. They differ in whether hidden branches are skipped and whether the whole list
 * or its first entry is returned.
 */
#include "tests/support/ItemsNamed.h"

#include <QQuickItem>

namespace
{

void collect(QQuickItem *item, const QString &name, bool shownOnly, QList<QQuickItem *> &found)
{
    for (QQuickItem *child : item->childItems()) {
        // Skipping here also cuts off everything below the hidden child.
        if (shownOnly && !child->isVisible())
            continue;
        if (child->objectName() == name)
            found.append(child);
        // A match does not stop the descent, so items of the same name nested inside it are found
        // too, after it.
        collect(child, name, shownOnly, found);
    }
}

} // namespace

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collect(root, name, false, found);
    return found;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    // `value` gives null for an empty list, where `first` would need an entry to exist.
    return itemsNamed(root, name).value(0);
}

QList<QQuickItem *> shownItemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collect(root, name, true, found);
    return found;
}

QQuickItem *shownItemNamed(QQuickItem *root, const QString &name)
{
    return shownItemsNamed(root, name).value(0);
}
