/*
 * Keeps a table of closes under way, keyed by a growing number, with a title beside those that
 * have one. run() starts the work, stores a wait that joins it and leaves a second task to drop
 * the entry at the end; a wait from registerWait() stays until its token is finished. awaitAll()
 * goes through the table one wait at a time and then runs its own work.
 */
#include "screens/player/InFlightCloses.h"

#include <QHash>
#include <map>
#include <set>
#include <tuple>

namespace zavelo
{

struct InFlightCloses::State {
    std::map<quint64, Wait> waits;
    QHash<quint64, QString> items;
    quint64 last = 0;

    Token add(Wait wait)
    {
        last += 1;
        waits.emplace(last, std::move(wait));
        return Token{last};
    }
    void remove(Token token)
    {
        waits.erase(token.id);
        items.remove(token.id);
    }
};

namespace
{

// The closure lives in this frame for as long as the task it made, so its captures stay valid even when the
// registry drops its copy meanwhile.
Task<> runHeld(std::function<Task<>()> work)
{
    auto running = work();
    co_await running;
}

// Joined, not awaited: the close goes on when the one waiting for it is cancelled.
Task<> awaitEnd(Task<> close)
{
    co_await close.join();
}

} // namespace

Task<> InFlightCloses::removeWhenEnded(std::weak_ptr<State> weakState, Task<> close, Token token)
{
    co_await close.join();
    if (const auto state = weakState.lock())
        state->remove(token);
}

Task<> InFlightCloses::awaitEach(std::weak_ptr<State> weakState, std::function<Task<>()> work)
{
    std::set<quint64> awaited;
    for (;;) {
        std::optional<Wait> next;
        // The scan starts over after each await, since entries may come and go meanwhile: with 1
        // and 2 present and 3 added during the first wait, the passes take 1, 2, 3, then stop. The
        // strong reference ends before the await.
        if (const auto state = weakState.lock()) {
            for (const auto &[id, wait] : state->waits) {
                if (awaited.insert(id).second) {
                    next = wait;
                    break;
                }
            }
        }
        if (!next)
            break;
        auto waiting = runHeld(std::move(*next));
        co_await waiting;
    }
    auto finishing = runHeld(std::move(work));
    co_await finishing;
}

InFlightCloses::InFlightCloses()
    : m_state(std::make_shared<State>())
{
}

InFlightCloses::Token InFlightCloses::registerWait(Wait wait)
{
    return m_state->add(std::move(wait));
}

void InFlightCloses::finish(Token token)
{
    m_state->remove(token);
}

void InFlightCloses::run(std::optional<QString> itemID, std::function<Task<>()> work)
{
    const auto close = runHeld(std::move(work));
    const auto token = m_state->add([close] {
        return awaitEnd(close);
    });
    if (itemID)
        m_state->items.insert(token.id, *itemID);
    // Started after the title is stored: if the close has already ended, the removal can happen
    // within this call, and a title inserted later would stay in `items`.
    std::ignore = removeWhenEnded(m_state, close, token);
}

QSet<QString> InFlightCloses::labels() const
{
    QSet<QString> labels;
    // Two closes of one title give one label, which stays until both are removed.
    for (const auto &label : m_state->items)
        labels.insert(label);
    return labels;
}

qsizetype InFlightCloses::count() const
{
    return qsizetype(m_state->waits.size());
}

std::function<void(InFlightCloses::Token)> InFlightCloses::finisher() const
{
    return [weakState = std::weak_ptr<State>(m_state)](Token token) {
        if (const auto state = weakState.lock())
            state->remove(token);
    };
}

Task<> InFlightCloses::awaitAll(std::function<Task<>()> work)
{
    return awaitEach(m_state, std::move(work));
}

} // namespace zavelo
