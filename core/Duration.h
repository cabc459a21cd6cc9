#pragma once

#include <QtGlobal>

class QDebug;
#include <compare>

namespace zavelo
{

// 128-bit so that stored positions keep the full attosecond range of the files we read and write.
__extension__ using Attoseconds = __int128;

/// A signed span of time counted in attoseconds (10^-18 s).
struct Duration {
    static constexpr Attoseconds perSecond = 1'000'000'000'000'000'000;

    Attoseconds attoseconds = 0;

    static constexpr Duration fromAttoseconds(Attoseconds value)
    {
        return Duration{value};
    }
    static constexpr Duration seconds(qint64 whole)
    {
        return Duration{Attoseconds(whole) * perSecond};
    }
    static constexpr Duration milliseconds(qint64 millis)
    {
        return Duration{Attoseconds(millis) * (perSecond / 1000)};
    }
    /// Rounds to the nearest attosecond-representable value a double can give (microsecond-exact for
    /// any realistic media position). NaN gives zero; a span whose milliseconds would not fit a qint64 gives
    /// the longest one that fits, infinity included, either way.
    static Duration fromSeconds(double seconds);

    double toSeconds() const;
    /// Whole seconds, truncating toward zero.
    qint64 wholeSeconds() const;
    qint64 toMilliseconds() const;

    /// The two halves of the stored form: the high 64 bits as signed, the low 64 bits as unsigned.
    qint64 high() const;
    quint64 low() const;
    static Duration fromHalves(qint64 high, quint64 low);

    friend constexpr std::strong_ordering operator<=>(const Duration &a, const Duration &b)
    {
        return a.attoseconds <=> b.attoseconds;
    }
    friend constexpr bool operator==(const Duration &, const Duration &) = default;

    friend constexpr Duration operator+(Duration a, Duration b)
    {
        return Duration{a.attoseconds + b.attoseconds};
    }
    friend constexpr Duration operator-(Duration a, Duration b)
    {
        return Duration{a.attoseconds - b.attoseconds};
    }
    friend constexpr Duration operator-(Duration a)
    {
        return Duration{-a.attoseconds};
    }
    Duration &operator+=(Duration other)
    {
        attoseconds += other.attoseconds;
        return *this;
    }
    Duration &operator-=(Duration other)
    {
        attoseconds -= other.attoseconds;
        return *this;
    }
};

QDebug operator<<(QDebug debug, Duration duration);

} // namespace zavelo
