/*
 * Reads the clock and load figures from the system; a loadavg text of "0.52 0.40 0.31" gives its
 * first field, 0.52.
 */
#include "bench/support/RunFigures.h"

#include <QElapsedTimer>
#include <QFile>

namespace zavelo::bench
{

qint64 monotonicNow()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

double machineLoad()
{
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    return loadavg.open(QIODevice::ReadOnly) ? loadavg.readAll().split(' ').value(0).toDouble() : -1;
}

} // namespace zavelo::bench
