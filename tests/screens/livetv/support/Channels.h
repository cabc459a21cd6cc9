#pragma once

#include "core/LiveTV.h"

#include <QStringList>

namespace zavelo::test
{

/// A channel with a number and a programme on now that runs from `start` to `end` (seconds on the reference
/// clock); no programme when `end` is 0.
inline Channel
channel(const QString &id, std::optional<QString> number = std::nullopt, double start = 0, double end = 0)
{
    Channel channel;
    channel.id = id;
    channel.name = QStringLiteral("Channel ") + id;
    channel.number = std::move(number);
    if (end > 0)
        channel.now = Programme{id + QStringLiteral("-now"),
                                QStringLiteral("Show on ") + id,
                                std::nullopt,
                                std::nullopt,
                                Instant{start},
                                Instant{end},
                                std::nullopt};
    return channel;
}

inline Channel favourite(Channel channel)
{
    channel.isFavorite = true;
    return channel;
}

inline QStringList ids(const QList<Channel> &channels)
{
    QStringList ids;
    for (const auto &channel : channels)
        ids.append(channel.id);
    return ids;
}

} // namespace zavelo::test
