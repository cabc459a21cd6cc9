/*
 * Gives the version text compiled in through the ZAVELO_VERSION macro.
 */
#include "platform/AppVersion.h"

namespace zavelo
{

QString appVersion()
{
    const auto version = QStringLiteral(ZAVELO_VERSION);
    return version.isEmpty() ? QStringLiteral("0.1.0") : version;
}

} // namespace zavelo
