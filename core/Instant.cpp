/*
 * Converts between QDateTime and seconds counted from 2001, passing through whole Unix
 * milliseconds both ways.
 */
#include "core/Instant.h"

#include <QTimeZone>
#include <cmath>

namespace zavelo
{

namespace
{
// 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMsecs = 978'307'200'000;
}

Instant Instant::fromDateTime(const QDateTime &dateTime)
{
    return Instant{double(dateTime.toMSecsSinceEpoch() - referenceDateMsecs) / 1000.0};
}

QDateTime Instant::toDateTime() const
{
    // Rounds instead of truncating, so a product of 1499.9999 still gives 1500 ms.
    const auto msecs = qint64(std::llround(sinceReferenceDate * 1000.0)) + referenceDateMsecs;
    return QDateTime::fromMSecsSinceEpoch(msecs, QTimeZone::utc());
}

} // namespace zavelo
