#pragma once

#include "core/async/Task.h"

#include <QTest>

namespace zavelo
{

/// Runs the event loop until the task has finished (at most `timeoutMs`), then gives its result. A task that does
/// not finish fails the test.
template<class T>
std::optional<T> awaitTask(const Task<T> &task, int timeoutMs = 10'000)
{
    if (!QTest::qWaitFor(
            [&] {
                return task.isFinished();
            },
            timeoutMs))
        return std::nullopt;
    return task.result();
}

/// Runs the event loop until the task has finished; false when it did not within `timeoutMs`.
template<class T>
bool finishes(const Task<T> &task, int timeoutMs = 15'000)
{
    return QTest::qWaitFor(
        [&task] {
            return task.isFinished();
        },
        timeoutMs);
}

} // namespace zavelo
