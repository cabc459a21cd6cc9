#pragma once

#include "core/async/ManualClock.h"

#include <QStringList>
#include <functional>

namespace zavelo
{

/// Steps that log their names; the asynchronous ones take their time on the clock.
class Steps
{
public:
    // Before the clock, which wakes its last sleepers when it goes.
    QStringList log;
    ManualClock clock;

    std::function<void()> now(QString name)
    {
        return [this, name] {
            log.append(name);
        };
    }
    std::function<Task<>()> taking(Duration duration, QString name)
    {
        return [this, duration, name]() -> Task<> {
            co_await clock.sleep(duration);
            log.append(name);
        };
    }
    std::function<Task<>()> doing(std::function<void()> action)
    {
        return [action]() -> Task<> {
            action();
            co_return;
        };
    }
};

} // namespace zavelo
