/*
 * Lets callers of one owner share a running flush: join() returns the stored task or starts a new
 * one, and flush() clears the stored entry once its work ends. The running flush holds the state
 * weakly, so it may outlive this object.
 */
#include "screens/player/FlushJoin.h"

namespace zavelo
{

struct FlushJoin::State {
    struct Current {
        qint64 owner = 0;
        qint64 id = 0;
        Task<> task;
    };

    std::optional<Current> current;
    qint64 last = 0;
};

FlushJoin::FlushJoin()
    : m_state(std::make_shared<State>())
{
}

Task<> FlushJoin::flush(std::weak_ptr<State> weakState, qint64 id, std::function<Task<>()> work)
{
    auto flushing = work();
    co_await flushing;
    const auto state = weakState.lock();
    // The entry may have been replaced after reset() or by another owner: when flush 1 ends while
    // flush 2 is stored, the ids differ and 2 stays.
    if (state && state->current && state->current->id == id)
        state->current.reset();
}

Task<> FlushJoin::join(qint64 owner, std::function<Task<>()> work)
{
    if (m_state->current && m_state->current->owner == owner)
        return m_state->current->task;
    m_state->last += 1;
    const auto id = m_state->last;
    auto task = flush(m_state, id, std::move(work));
    // A flush that ended within this call has nothing left to join.
    if (!task.isFinished())
        m_state->current = State::Current{owner, id, task};
    return task;
}

std::optional<Task<>> FlushJoin::currentTask() const
{
    if (!m_state->current)
        return std::nullopt;
    return m_state->current->task;
}

void FlushJoin::reset()
{
    m_state->current.reset();
}

} // namespace zavelo
