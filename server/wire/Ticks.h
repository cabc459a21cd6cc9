#pragma once

#include "core/Duration.h"

namespace zavelo
{

// Jellyfin counts positions and durations in ticks of 100 ns.

/// Exact: whole seconds and the remaining ticks, each truncated toward zero, so negative counts stay negative.
Duration durationFromTicks(qint64 ticks);

/// Truncates toward zero to whole ticks; a duration beyond the range of a tick count gives the nearest count.
qint64 ticksFromDuration(Duration duration);

} // namespace zavelo
