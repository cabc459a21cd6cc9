/*
 * Reads the CPU clocks through clock_gettime and folds both fields into fractional milliseconds: 2
 * s and 500000 ns give 2000.5.
 */
#include "bench/support/CpuTime.h"

#include <ctime>

namespace zavelo::bench
{

namespace
{

double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

double processCpuMs()
{
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

double threadCpuMs()
{
    return clockMs(CLOCK_THREAD_CPUTIME_ID);
}

} // namespace zavelo::bench
