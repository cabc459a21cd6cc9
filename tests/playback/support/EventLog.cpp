/*
 * Drains a player's event stream into a list that tests query while the stream is still running.
 * The reading coroutine and the log share one state object, so each appended event shows up in the
 * next query.
 */
#include "EventLog.h"

namespace zavelo::test
{

EventLog::EventLog(AsyncStream<PlayerEvent> events)
    : m_reader(read(m_state, std::move(events)))
{
}

// The coroutine holds its own reference to the state, so its appends never depend on the log
// object. An empty result from the stream ends the loop.
Task<> EventLog::read(std::shared_ptr<State> state, AsyncStream<PlayerEvent> events)
{
    for (;;) {
        const auto event = co_await events.next();
        if (!event)
            break;
        state->events.append(*event);
    }
    state->finished = true;
}

const QList<PlayerEvent> &EventLog::events() const
{
    return m_state->events;
}

QList<PlayerEvent::Kind> EventLog::kinds() const
{
    QList<PlayerEvent::Kind> kinds;
    for (const auto &event : m_state->events)
        kinds.append(event.kind());
    return kinds;
}

bool EventLog::contains(PlayerEvent::Kind kind) const
{
    return first(kind) != nullptr;
}

// The pointer leads into the growing list, so use it before control returns to the event loop,
// where another append may move the elements.
const PlayerEvent *EventLog::first(PlayerEvent::Kind kind) const
{
    for (const auto &event : m_state->events) {
        if (event.kind() == kind)
            return &event;
    }
    return nullptr;
}

bool EventLog::finished() const
{
    return m_state->finished;
}

} // namespace zavelo::test
