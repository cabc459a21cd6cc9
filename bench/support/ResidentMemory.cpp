/*
 * Scans the process status line by line: "VmRSS:   1234 kB" loses its label, is trimmed and split
 * at the space, giving 1234.
 */
#include "bench/support/ResidentMemory.h"

#include <QFile>

namespace zavelo::bench
{

qint64 residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

} // namespace zavelo::bench
