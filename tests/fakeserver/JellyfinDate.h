#pragma once

#include <QDateTime>
#include <QString>

namespace zavelo
{

/// A UTC instant in the form Jellyfin writes dates: seven fractional digits and a "Z".
inline QString jellyfinDate(const QDateTime &instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'0000Z'"));
}

} // namespace zavelo
