#pragma once

#include "core/async/Clock.h"

#include <map>

// A clock for tests: time stands still until the test moves it.
//
//     ManualClock clock;
//     auto task = settle(model, clock);           // sleeps 600 ms
//     clock.advance(Duration::milliseconds(599)); // nothing happens
//     clock.advance(Duration::milliseconds(1));   // the sleep ends and `task` runs on, inside this call
//
// advance() wakes the sleepers that fall due in deadline order (equal deadlines in the order they began), with
// now() set to each one's deadline while it runs; a sleep begun by a woken coroutine that falls due within the
// same advance wakes in its turn. Nothing ever waits for real time.

namespace zavelo
{

class ManualClock final : public Clock
{
public:
    ManualClock() = default;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;
    /// Wakes the remaining sleepers as cancelled (their sleeps answer false).
    ~ManualClock() override;

    Duration now() const override;
    Task<bool> sleep(Duration duration) override;

    /// Moves time forward by `by` (not negative), waking every sleeper that falls due.
    void advance(Duration by);

private:
    class Sleeper;

    Duration m_now;
    std::multimap<Duration, Sleeper *> m_sleepers;
};

} // namespace zavelo
