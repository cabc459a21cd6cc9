#pragma once

#include <QDateTime>
#include <compare>

namespace zavelo
{

/// An absolute moment, held as seconds since 2001-01-01T00:00:00Z: the epoch of every stored date-time.
struct Instant {
    double sinceReferenceDate = 0;

    static Instant fromDateTime(const QDateTime &dateTime);
    QDateTime toDateTime() const;

    /// Seconds from `earlier` to this moment.
    double secondsSince(Instant earlier) const
    {
        return sinceReferenceDate - earlier.sinceReferenceDate;
    }
    Instant addingSeconds(double seconds) const
    {
        return Instant{sinceReferenceDate + seconds};
    }

    friend std::partial_ordering operator<=>(const Instant &a, const Instant &b)
    {
        return a.sinceReferenceDate <=> b.sinceReferenceDate;
    }
    friend bool operator==(const Instant &, const Instant &) = default;
};

} // namespace zavelo
