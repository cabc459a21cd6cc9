#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace zavelo
{

/// Where Page Up, Page Down, Home and End take the focus in a grid of cells.
class GridKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The cell that `key` moves the focus to from `index`, among `count` cells in `columns` columns: Page Down and
    /// Page Up move by the rows that fit in `viewHeight` (at least one) in the same column, stopping at the column's
    /// first or last cell, or at the last cell when the last row is too short for the column; Home and End go to
    /// the first and the last cell. Any other key leaves `index`; -1 for a grid without cells.
    Q_INVOKABLE static int target(int key, int index, int count, int columns, double viewHeight, double cellHeight);
};

} // namespace zavelo
