/*
 * Decides from a list of channels and a given moment what the band shows and how long it may wait.
 * The functions read no clock and keep no state; the caller passes the time.
 */
#include "screens/home/WhatsOn.h"

#include <algorithm>

namespace zavelo::WhatsOn
{

namespace
{

constexpr Duration shortestDelay = Duration::seconds(1);
constexpr Duration longestDelay = Duration::seconds(60);

} // namespace

bool isOnNow(const Channel &channel, Instant at)
{
    return channel.now && channel.now->end > at;
}

QList<Channel> channels(const QList<Channel> &from, Instant at)
{
    QList<Channel> favourites;
    QList<Channel> others;
    for (const auto &channel : from) {
        if (isOnNow(channel, at))
            (channel.isFavorite ? favourites : others).append(channel);
    }
    // The cut comes after the joining, so favourites push others out: 4 favourites and 9 others
    // give 4 and 6.
    favourites.append(others);
    if (favourites.size() > limit)
        favourites.resize(limit);
    return favourites;
}

Duration refreshDelay(const QList<Channel> &channels, Instant at)
{
    std::optional<Instant> earliest;
    for (const auto &channel : channels) {
        if (isOnNow(channel, at) && (!earliest || channel.now->end < *earliest))
            earliest = channel.now->end;
    }
    if (!earliest)
        return longestDelay;
    const Duration until = Duration::fromSeconds(earliest->secondsSince(at));
    // A programme ending in 0.2 s gives 1 s, one ending in 25 minutes gives 60 s.
    return std::clamp(until, shortestDelay, longestDelay);
}

bool isFresh(std::optional<Instant> readAt, Instant at)
{
    return readAt && at.secondsSince(*readAt) < freshSeconds;
}

} // namespace zavelo::WhatsOn
