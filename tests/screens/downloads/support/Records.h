#pragma once

#include "core/DownloadRecord.h"

#include <QList>

namespace zavelo::test
{

inline Item episodeItem(const QString &id,
                        std::optional<QString> series,
                        std::optional<qint64> season,
                        std::optional<qint64> number,
                        std::optional<QString> seriesName = std::nullopt)
{
    Item item;
    item.id = id;
    item.kind = ItemKind::episode;
    item.name = id;
    item.seriesID = std::move(series);
    item.seriesName = std::move(seriesName);
    item.seasonNumber = season;
    item.episodeNumber = number;
    return item;
}

inline Item movieItem(const QString &id, const QString &name = {})
{
    Item item;
    item.id = id;
    item.kind = ItemKind::movie;
    item.name = name.isEmpty() ? id : name;
    return item;
}

inline DownloadRecord recordOf(Item item,
                               DownloadState state = DownloadState::downloaded(),
                               qint64 byteSize = 0,
                               const QString &library = QStringLiteral("shows"))
{
    DownloadRecord record;
    record.item = std::move(item);
    record.state = state;
    record.byteSize = byteSize;
    record.libraryID = library;
    record.libraryName = library;
    return record;
}

inline QList<QString> idsOf(const QList<DownloadRecord> &records)
{
    QList<QString> ids;
    for (const DownloadRecord &record : records)
        ids.append(record.id());
    return ids;
}

} // namespace zavelo::test
