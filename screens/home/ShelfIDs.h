#pragma once

#include <QString>

namespace zavelo
{

/// The shelves of titles to resume and to watch next, which the home model builds itself.
inline const QString resumeID = QStringLiteral("resume");
inline const QString nextUpID = QStringLiteral("nextUp");

} // namespace zavelo
