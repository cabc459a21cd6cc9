#pragma once

#include <QList>
#include <QString>

class QQuickItem;

// A view's items by objectName, through the item tree: a view's delegates, headers and popups have no object
// parent, so QObject::findChildren does not reach them. The search goes depth first, in item-tree order, and
// leaves `root` itself out.

/// The items below `root` with this objectName, shown or not.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);
/// The first of them, or null.
QQuickItem *itemNamed(QQuickItem *root, const QString &name);

/// The shown items below `root` with this objectName: a hidden item, and all below it, is passed over.
QList<QQuickItem *> shownItemsNamed(QQuickItem *root, const QString &name);
/// The first of them, or null.
QQuickItem *shownItemNamed(QQuickItem *root, const QString &name);
