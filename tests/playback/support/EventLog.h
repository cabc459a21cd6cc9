#pragma once

#include "core/async/AsyncStream.h"
#include "playback/PlayerEvent.h"

#include <QList>
#include <memory>

namespace zavelo::test
{

/// Reads an engine's events as they come, for a test to look at.
class EventLog
{
public:
    explicit EventLog(AsyncStream<PlayerEvent> events);

    const QList<PlayerEvent> &events() const;
    QList<PlayerEvent::Kind> kinds() const;
    bool contains(PlayerEvent::Kind kind) const;
    /// The first event of `kind`, or nothing.
    const PlayerEvent *first(PlayerEvent::Kind kind) const;
    /// The stream has finished.
    bool finished() const;

private:
    struct State {
        QList<PlayerEvent> events;
        bool finished = false;
    };
    static Task<> read(std::shared_ptr<State> state, AsyncStream<PlayerEvent> events);

    std::shared_ptr<State> m_state = std::make_shared<State>();
    Task<> m_reader;
};

} // namespace zavelo::test
