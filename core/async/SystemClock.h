#pragma once

#include "core/async/Clock.h"

// The application's clock: the system's monotonic time, sleeps on precise Qt timers of the main thread's
// event loop. Keeps no state, so one instance can serve everything.

namespace zavelo
{

class SystemClock final : public Clock
{
public:
    Duration now() const override;
    Task<bool> sleep(Duration duration) override;
};

/// The one system clock that objects without a clock of their own share.
Clock &systemClock();

} // namespace zavelo
