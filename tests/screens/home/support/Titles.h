/*
 * Makes items and libraries whose names follow from their ids, so that a test can write the
 * expected values from the ids alone.
 */
#pragma once

#include "core/Item.h"
#include "core/Library.h"

#include <QList>

namespace zavelo::test
{

inline Item titled(const QString &id, ItemKind kind = ItemKind::movie)
{
    Item item;
    item.id = id;
    item.kind = kind;
    item.name = id;
    return item;
}

// The series id doubles as the series name. Pass std::nullopt for an episode without a season or
// number.
inline Item episodeOf(const QString &id,
                      const QString &seriesID,
                      std::optional<qint64> season = 1,
                      std::optional<qint64> number = 1)
{
    Item item = titled(id, ItemKind::episode);
    item.seriesID = seriesID;
    item.seriesName = seriesID;
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

/// Movies "<prefix>0" to "<prefix>(count-1)".
inline QList<Item> numbered(const QString &prefix, int count, int from = 0)
{
    QList<Item> items;
    // With prefix "m", count 2 and from 3 this gives "m3" and "m4"; a count of 0 gives an empty
    // list.
    for (int i = from; i < from + count; ++i)
        items.append(titled(prefix + QString::number(i)));
    return items;
}

inline QList<QString> idsOf(const QList<Item> &items)
{
    QList<QString> ids;
    for (const auto &item : items)
        ids.append(item.id);
    return ids;
}

inline Library movieLibrary(const QString &id)
{
    return {id, QStringLiteral("Films ") + id, LibraryKind::movies()};
}

inline Library showLibrary(const QString &id)
{
    return {id, QStringLiteral("Series ") + id, LibraryKind::shows()};
}

} // namespace zavelo::test
