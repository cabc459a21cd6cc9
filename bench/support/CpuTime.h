#pragma once

namespace zavelo::bench
{

/// The processor time the whole process has used so far, in milliseconds, all threads together. On a shared
/// machine it moves far less with the load than the time on the clock does.
double processCpuMs();

/// The processor time the calling thread has used so far, in milliseconds.
double threadCpuMs();

} // namespace zavelo::bench
