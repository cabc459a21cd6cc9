/*
 * Writes finished text lines to a logging category, without added quotes.
 */
#include "screens/player/PipLog.h"

namespace zavelo
{

Q_LOGGING_CATEGORY(pipLog, "dev.brellum.zavelo.pip")

void writePipLine(const QString &line)
{
    qCInfo(pipLog).noquote() << line;
}

} // namespace zavelo
