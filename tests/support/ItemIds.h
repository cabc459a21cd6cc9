#pragma once

#include "core/Item.h"

#include <QList>
#include <QString>

namespace zavelo::test
{

/// The ids of `items` in order: what list comparisons in the tests read.
inline QList<QString> ids(const QList<Item> &items)
{
    QList<QString> list;
    for (const auto &item : items)
        list.append(item.id);
    return list;
}

} // namespace zavelo::test
