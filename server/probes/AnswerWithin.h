#pragma once

#include "core/Duration.h"
#include "core/async/Clock.h"
#include "core/async/Task.h"

namespace zavelo
{

/// The value of `answer`, or false once `limit` has passed on `clock`, whichever comes first; the other one is
/// cancelled. Cancelling the awaiting task cancels both.
Task<bool> answerWithin(Clock &clock, Duration limit, Task<bool> answer);

} // namespace zavelo
