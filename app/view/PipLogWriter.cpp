/*
 * Forwards each line unchanged to the shared picture-in-picture log function.
 */
#include "app/view/PipLogWriter.h"

#include "screens/player/PipLog.h"

namespace zavelo::view
{

void PipLogWriter::write(const QString &line) const
{
    writePipLine(line);
}

} // namespace zavelo::view
