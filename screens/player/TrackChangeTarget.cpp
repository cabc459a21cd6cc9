/*
 * Forwards track choices to a playback session through a guarded pointer, which reads null once
 * the session is destroyed, so a late choice ends without effect.
 */
#include "screens/player/TrackChangeTarget.h"

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

SessionTrackTarget::SessionTrackTarget(PlaybackSession *session)
    : m_session(session)
{
}

namespace
{

// A free coroutine with its parameters by value: the frame holds its own guarded pointer, so the
// task does not need the target that started it to stay alive.
Task<> reopen(QPointer<PlaybackSession> session, std::optional<qint64> audio, std::optional<qint64> subtitle)
{
    if (!session)
        co_return;
    auto change = session->changeRemuxTracks(audio, subtitle);
    co_await change;
}

} // namespace

Task<> SessionTrackTarget::changeRemuxTracks(std::optional<qint64> audio, std::optional<qint64> subtitle)
{
    return reopen(m_session, audio, subtitle);
}

void SessionTrackTarget::selectTrack(TrackKind kind, std::optional<qint64> index)
{
    if (m_session)
        m_session->selectTrack(kind, index);
}

} // namespace zavelo
