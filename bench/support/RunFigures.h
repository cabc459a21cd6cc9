#pragma once

#include <QList>
#include <algorithm>

namespace zavelo::bench
{

/// The middle of the samples (the upper one of an even count); the type's zero for none.
template<class T>
T median(QList<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? T() : values.at(values.size() / 2);
}

/// Now on the clock the programs stamp their messages with (`%{time boot}`), in milliseconds, so that a benchmark can
/// place a program's log lines on its own time line.
qint64 monotonicNow();

/// The machine's load average over the last minute, printed beside each figure: only ratios of one run compare on a
/// shared machine. -1 when it cannot be read.
double machineLoad();

} // namespace zavelo::bench
