#pragma once

#include <QLoggingCategory>
#include <QString>

namespace zavelo
{

Q_DECLARE_LOGGING_CATEGORY(playerLog)
/// One debug line for each new frame of the film the video item draws, off unless the logging rules turn it on: a
/// benchmark counts the frames shown from the outside, where a frame's time on the clock is all it can see.
Q_DECLARE_LOGGING_CATEGORY(playerFramesLog)

/// `text` with every address and every access key taken out. Stream addresses carry the server's access token, and
/// mpv names the file it is reading in many of its messages, so nothing from mpv reaches the log without this.
QString redactedForLog(const QString &text);

} // namespace zavelo
