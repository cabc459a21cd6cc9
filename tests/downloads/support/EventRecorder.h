#pragma once

#include "core/async/AsyncStream.h"
#include "downloads/TransportEvent.h"

#include <QList>
#include <memory>

namespace zavelo
{

/// Reads a transport's event stream into a list that a test can wait on.
class EventRecorder
{
public:
    explicit EventRecorder(AsyncStream<TransportEvent> events);
    ~EventRecorder();

    const QList<TransportEvent> &events() const
    {
        return *m_events;
    }
    bool contains(TransportEvent::Kind kind, const QString &id) const;
    qsizetype count(TransportEvent::Kind kind) const;

private:
    std::shared_ptr<QList<TransportEvent>> m_events = std::make_shared<QList<TransportEvent>>();
    Task<> m_reading;
};

} // namespace zavelo
