/*
 * Copies a transport's events into a list through a coroutine that reads until the stream ends and
 * is cancelled with the recorder. The queries see only what has arrived so far.
 */
#include "tests/downloads/support/EventRecorder.h"

namespace zavelo
{

namespace
{

Task<> readAll(AsyncStream<TransportEvent> events, std::shared_ptr<QList<TransportEvent>> into)
{
    for (;;) {
        const auto event = co_await events.next();
        if (!event)
            co_return;
        into->append(*event);
    }
}

} // namespace

// m_events is declared before m_reading, so the list already exists when readAll() receives it.
EventRecorder::EventRecorder(AsyncStream<TransportEvent> events)
    : m_reading(readAll(std::move(events), m_events))
{
}

EventRecorder::~EventRecorder()
{
    m_reading.cancel();
}

bool EventRecorder::contains(TransportEvent::Kind kind, const QString &id) const
{
    return std::any_of(m_events->begin(), m_events->end(), [&](const TransportEvent &event) {
        return event.kind == kind && event.id == id;
    });
}

qsizetype EventRecorder::count(TransportEvent::Kind kind) const
{
    return std::count_if(m_events->begin(), m_events->end(), [&](const TransportEvent &event) {
        return event.kind == kind;
    });
}

} // namespace zavelo
