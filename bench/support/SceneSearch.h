#pragma once

#include <QList>
#include <QString>

class QObject;
class QQuickItem;

/// Finding the items a benchmark waits for or counts, by object name, below an item of a window's scene.
namespace zavelo::bench
{

/// The first item named `name` at or below `item`, depth first; null when there is none.
QQuickItem *findItem(QQuickItem *item, const QString &name);

/// Every item named `name` below `root`.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);

/// How many objects `object` owns, itself included: its items, and what the items hold that is not drawn
/// (attached objects, bindings made objects, handlers), which a view makes and ends with every delegate.
int objectsOwned(const QObject *object);

} // namespace zavelo::bench
