#include "server/wire/Ticks.h"

#include <limits>

namespace zavelo
{

namespace
{
constexpr qint64 ticksPerSecond = 10'000'000;
constexpr Attoseconds attosecondsPerTick = Duration::perSecond / ticksPerSecond;
}

Duration durationFromTicks(qint64 ticks)
{
    return Duration::seconds(ticks / ticksPerSecond)
        + Duration::fromAttoseconds(Attoseconds(ticks % ticksPerSecond) * attosecondsPerTick);
}

qint64 ticksFromDuration(Duration duration)
{
    const Attoseconds whole = duration.attoseconds / Duration::perSecond;
    const Attoseconds rest = duration.attoseconds % Duration::perSecond;
    const Attoseconds ticks = whole * ticksPerSecond + rest / attosecondsPerTick;
    // A 128-bit duration can exceed 64-bit ticks; saturating beats wrapping into a position of the wrong sign.
    if (ticks > std::numeric_limits<qint64>::max())
        return std::numeric_limits<qint64>::max();
    if (ticks < std::numeric_limits<qint64>::min())
        return std::numeric_limits<qint64>::min();
    return qint64(ticks);
}

} // namespace zavelo
