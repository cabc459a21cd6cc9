#include "core/Duration.h"

#include <QDebug>
#include <cmath>

namespace zavelo
{

Duration Duration::fromSeconds(double seconds)
{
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
