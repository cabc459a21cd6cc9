#pragma once

#include "core/Duration.h"
#include "core/Instant.h"
#include "core/LiveTV.h"

#include <optional>

namespace zavelo
{

/// The band of live channels on Home: which channels it shows and when it looks again.
namespace WhatsOn
{

/// The most channels the band shows.
inline constexpr qsizetype limit = 10;
/// A read younger than this is not repeated when the band comes back on screen.
inline constexpr double freshSeconds = 60;

/// The programme on air ends strictly after `at`; its start is not looked at.
bool isOnNow(const Channel &channel, Instant at);

/// The channels on now, favourites first, each group in the given order, at most `limit`.
QList<Channel> channels(const QList<Channel> &from, Instant at);

/// How long the band sleeps before it looks again: until the earliest end of a programme on now, at least 1 s and
/// at most 60 s; 60 s when none ends later.
Duration refreshDelay(const QList<Channel> &channels, Instant at);

/// A read at `readAt` still counts at `at` (also when the clock went backwards).
bool isFresh(std::optional<Instant> readAt, Instant at);

} // namespace WhatsOn

} // namespace zavelo
