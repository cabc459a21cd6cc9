#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"

namespace zavelo
{

/// Whether `operation` completes before `within` has passed on `clock`. The side that loses is cancelled: an
/// operation that cannot stop at once runs on, and must see its task cancelled before it changes anything.
/// Cancelling the awaiting task does not cut the wait short; it always ends by the deadline. `clock` must outlive
/// the wait.
Task<bool> finishes(Duration within, Clock &clock, Task<> operation);

} // namespace zavelo
