#pragma once

#include "core/ItemDetail.h"

#include <optional>

namespace zavelo::test
{

inline Item title(const QString &id, ItemKind kind, const QString &name = {})
{
    Item item;
    item.id = id;
    item.kind = kind;
    item.name = name.isEmpty() ? id : name;
    return item;
}

inline Item season(const QString &id, std::optional<qint64> number)
{
    auto item = title(id, ItemKind::season);
    item.seriesID = QStringLiteral("show");
    item.seasonNumber = number;
    return item;
}

inline Item episode(const QString &id, qint64 seasonNumber, qint64 number)
{
    auto item = title(id, ItemKind::episode);
    item.seriesID = QStringLiteral("show");
    item.seasonNumber = seasonNumber;
    item.episodeNumber = number;
    return item;
}

/// mp4 with H.264 and AAC plays as it is.
inline MediaSource directSource(const QString &id = QStringLiteral("source"))
{
    MediaSource source;
    source.id = id;
    source.audioCodecs = {AudioCodec::aac()};
    return source;
}

/// A Windows TV recording with H.264 plays only through the server's remux.
inline MediaSource remuxSource()
{
    auto source = directSource();
    source.container = Container::other(QStringLiteral("wtv"));
    return source;
}

/// A Windows TV recording with VC-1 video cannot play at all.
inline MediaSource unplayableSource()
{
    auto source = directSource();
    source.container = Container::other(QStringLiteral("wtv"));
    source.videoCodec = VideoCodec::other(QStringLiteral("vc1"));
    return source;
}

inline ItemDetail detailOf(const Item &item, QList<MediaSource> sources = {})
{
    return ItemDetail{item, std::move(sources), {}};
}

} // namespace zavelo::test
