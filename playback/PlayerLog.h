#pragma once

#include <QLoggingCategory>
#include <QString>

namespace zavelo
{

Q_DECLARE_LOGGING_CATEGORY(playerLog)

/// `text` with every address and every access key taken out. Stream addresses carry the server's access token, and
/// mpv names the file it is reading in many of its messages, so nothing from mpv reaches the log without this.
QString redactedForLog(const QString &text);

} // namespace zavelo
