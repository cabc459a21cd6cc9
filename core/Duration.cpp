#include "core/Duration.h"

#include <QDebug>
#include <cmath>
#include <limits>

namespace zavelo
{

namespace
{

/// The longest span fromSeconds() gives, either way: what the screens and reports read from it still fits.
constexpr qint64 largestSeconds = std::numeric_limits<qint64>::max() / 1000;

} // namespace

Duration Duration::fromSeconds(double seconds)
{
    // Media engines report whatever a file claims (a broken one reads 1e297 s long) and NaN or infinity for
    // unknown times. Converting such a double to an integer is undefined, so those become zero or the bound.
    if (std::isnan(seconds))
        return {};
    if (std::abs(seconds) >= double(largestSeconds))
        return std::signbit(seconds) ? -Duration::seconds(largestSeconds) : Duration::seconds(largestSeconds);
    // Split before scaling: 1e18 * seconds loses the fraction for large values.
    const double whole = std::trunc(seconds);
    const double fraction = seconds - whole;
    return Duration{Attoseconds(whole) * perSecond + Attoseconds(std::llround(fraction * 1e9)) * 1'000'000'000};
}

double Duration::toSeconds() const
{
    return double(attoseconds / perSecond) + double(attoseconds % perSecond) / double(perSecond);
}

qint64 Duration::wholeSeconds() const
{
    return qint64(attoseconds / perSecond);
}

qint64 Duration::toMilliseconds() const
{
    return qint64(attoseconds / (perSecond / 1000));
}

qint64 Duration::high() const
{
    return qint64(attoseconds >> 64);
}

quint64 Duration::low() const
{
    return quint64(attoseconds);
}

Duration Duration::fromHalves(qint64 high, quint64 low)
{
    __extension__ using Unsigned = unsigned __int128;
    return Duration{Attoseconds((Unsigned(quint64(high)) << 64) | Unsigned(low))};
}

QDebug operator<<(QDebug debug, Duration duration)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << duration.toSeconds() << "s";
    return debug;
}

} // namespace zavelo
