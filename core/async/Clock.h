#pragma once

#include "core/Duration.h"
#include "core/async/Task.h"

// The time source that every timer of the application sleeps on, injected at construction.
//
//     Task<> settle(QPointer<Model> model, Clock &clock)
//     {
//         const bool slept = co_await clock.sleep(Duration::milliseconds(600));
//         if (!slept || !model)
//             co_return;                          // cancelled, or the model is gone
//         model->apply();
//     }
//
// The time is monotonic: now() counts from an arbitrary origin and never jumps with the wall clock, so it only
// measures spans (deadlines, elapsed budgets). Calendar dates come from QDateTime / Instant, not from here.
// The application passes a SystemClock; tests pass a ManualClock and move time themselves.

namespace zavelo
{

class Clock
{
public:
    virtual ~Clock() = default;

    /// Monotonic time since an arbitrary origin.
    virtual Duration now() const = 0;

    /// Suspends the awaiting task for `duration`. Answers true when the full time passed, false when the task
    /// was cancelled (at once, even before the time is up). Never ends early otherwise; a duration of zero or
    /// less answers at once.
    virtual Task<bool> sleep(Duration duration) = 0;
};

} // namespace zavelo
