#pragma once

#include <QList>
#include <QString>

class QQuickItem;

/// Finding the items a benchmark waits for or counts, by object name, below an item of a window's scene.
namespace zavelo::bench
{

/// The first item named `name` at or below `item`, depth first; null when there is none.
QQuickItem *findItem(QQuickItem *item, const QString &name);

/// Every item named `name` below `root`.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);

} // namespace zavelo::bench
