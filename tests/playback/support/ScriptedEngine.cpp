/*
 * Plays no media: control calls only raise counters or flags, and the test drives the session by
 * sending events into the stream that the engine hands out. Tearing down ends that stream, and
 * both retiring and detaching go through it. The position is whatever the test last wrote to the
 * field.
 */
#include "ScriptedEngine.h"

#include "playback/MpvPlayer.h"

namespace zavelo::test
{

// A null player is replaced by a new headless one, so the engine starts out with a player either
// way.
ScriptedEngine::ScriptedEngine(PlayerRequest request, std::shared_ptr<MpvPlayer> player)
    : request(std::move(request))
    , m_player(player ? std::move(player) : std::make_shared<MpvPlayer>(MpvPlayer::Output::headless))
{
}

AsyncStream<PlayerEvent> ScriptedEngine::events() const
{
    return m_continuation.stream();
}

std::shared_ptr<MpvPlayer> ScriptedEngine::player() const
{
    return m_player;
}

std::optional<Duration> ScriptedEngine::duration() const
{
    return std::nullopt;
}

Duration ScriptedEngine::currentPosition() const
{
    return position;
}

bool ScriptedEngine::isAtEnd() const
{
    return false;
}

void ScriptedEngine::play()
{
    ++plays;
}

void ScriptedEngine::pause()
{
    ++pauses;
}

void ScriptedEngine::seek(Duration)
{
}

AsyncStream<Duration> ScriptedEngine::positions(Duration)
{
    const AsyncStream<Duration>::Continuation none;
    return none.stream();
}

void ScriptedEngine::freeze()
{
    ++freezes;
}

void ScriptedEngine::applyTrackPlan(const TrackPlan &)
{
}

void ScriptedEngine::selectOption(TrackKind, std::optional<qint64>)
{
}

void ScriptedEngine::tearDown()
{
    tornDown = true;
    m_continuation.finish();
}

void ScriptedEngine::retire()
{
    tearDown();
    // A player detached earlier is not counted as emptied, so the order of detach and retire
    // matters.
    emptiedPlayer = !detached;
}

void ScriptedEngine::detach()
{
    detached = true;
    tearDown();
}

void ScriptedEngine::send(PlayerEvent::Kind kind)
{
    m_continuation.yield(PlayerEvent(kind));
}

} // namespace zavelo::test
