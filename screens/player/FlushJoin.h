#pragma once

#include "core/async/Task.h"

#include <functional>
#include <memory>
#include <optional>

namespace zavelo
{

/// At most one flush of the unsent playback positions per owner: a second request while one runs joins the
/// running flush instead of starting another.
class FlushJoin
{
public:
    FlushJoin();
    FlushJoin(const FlushJoin &) = delete;
    FlushJoin &operator=(const FlushJoin &) = delete;

    /// The flush task for `owner`: the running one when it belongs to the same owner, else a new one running
    /// `work`. The task is shared between callers: await it with `join()`, so that one caller's cancellation
    /// does not stop the flush for the others.
    Task<> join(qint64 owner, std::function<Task<>()> work);
    /// The flush now running, if any.
    std::optional<Task<>> currentTask() const;
    /// Forgets the running flush without cancelling it; the next join() starts a new one.
    void reset();

private:
    struct State;

    static Task<> flush(std::weak_ptr<State> weakState, qint64 id, std::function<Task<>()> work);

    std::shared_ptr<State> m_state;
};

} // namespace zavelo
