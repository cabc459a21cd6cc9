/*
 * Holds one page of a list for an element type that has its own readWire, with the reader kept in
 * the header because it is a template.
 */
#pragma once

#include "server/wire/WireObject.h"

#include <QList>
#include <optional>

namespace zavelo::Wire
{

/// The answer of every paged list.
template<class T>
struct Page {
    QList<T> items;
    std::optional<qint64> totalRecordCount;

    friend bool operator==(const Page &, const Page &) = default;
};

template<class T>
void readWire(const WireValue &value, Page<T> &page)
{
    const WireObject object(value);
    page.items = object.require<QList<T>>("items");
    // May be absent, so paging code needs another way to stop.
    page.totalRecordCount = object.optional<qint64>("totalRecordCount");
}

} // namespace zavelo::Wire
