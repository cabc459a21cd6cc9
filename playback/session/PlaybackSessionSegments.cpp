// Intro and credits: offered for skipping, skipped once automatically, or left alone.

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

// Feeds the engine's positions into a check that finds the segment playing now and, depending on
// the skip mode, offers it or seeks past it. setSegments() stores the list and starts
// segmentWatch(), which calls checkSegments() for the positions of one engine; launchEngine()
// starts a new watch for a new engine. The automatic skip and acceptSkipOffer() both end in
// skip(), and m_skipping carries the pending seek from there back to checkSegments().
void PlaybackSession::setSegments(QList<MediaSegment> segments)
{
    if (m_stopped || m_skipMode == SegmentSkipMode::off)
        return;
    switch (m_state.kind()) {
    case PlaybackState::Kind::interrupted:
    case PlaybackState::Kind::preparing:
    case PlaybackState::Kind::playing:
    case PlaybackState::Kind::paused:
        break;
    default:
        return;
    }
    m_segments = std::move(segments);
    if (!m_positionTask)
        watchSegments();
}

void PlaybackSession::watchSegments()
{
    if (m_segments.isEmpty() || !m_engine)
        return;
    m_positionTask = segmentWatch(this, m_engine, m_engine->positions(segmentWatchInterval));
}

Task<> PlaybackSession::segmentWatch(QPointer<PlaybackSession> session,
                                     std::shared_ptr<PlayerEngine> engine,
                                     AsyncStream<Duration> positions)
{
    const auto token = co_await currentToken();
    for (;;) {
        const auto position = co_await positions.next();
        // After a retry the session has another engine; a late position of the old one ends this
        // watch instead of being checked as if it were current.
        if (!position || !session || token.isCancelled() || session->m_engine != engine)
            co_return;
        session->checkSegments(*position);
    }
}

void PlaybackSession::checkSegments(Duration position)
{
    if (m_stopped)
        return;
    if (m_state.kind() != PlaybackState::Kind::playing && m_state.kind() != PlaybackState::Kind::paused)
        return;
    // While a segment from 30 s to 90 s is being skipped, positions 31 s and 45 s are ignored; 90
    // s lies outside it, clears m_skipping and is checked as usual.
    if (m_skipping) {
        // Positions from before the skip's seek landed.
        if (m_skipping->start <= position && position < m_skipping->end)
            return;
        m_skipping.reset();
    }
    const auto active = SegmentSchedule::activeSegment(position, m_segments);
    switch (m_skipMode) {
    case SegmentSkipMode::skipAutomatically:
        // Once only: a user who seeks back into a skipped intro wants to see it.
        if (!active || m_autoSkipped.contains(*active))
            return;
        m_autoSkipped.append(*active);
        skip(*active);
        return;
    case SegmentSkipMode::off:
        return;
    case SegmentSkipMode::showButton:
        setSkipOffer(active);
        return;
    }
}

void PlaybackSession::skip(const MediaSegment &segment)
{
    if (m_stopped || !m_engine)
        return;
    setSkipOffer(std::nullopt);
    const auto duration = m_engine->duration();
    if (duration && *duration > Duration() && SegmentSchedule::creditsReachEnd(segment, duration)) {
        // Credits that run to the end: the title is over.
        m_engine->pause();
        m_lastPosition = *duration;
        m_endedAt = *duration;
        endPlayback();
        return;
    }
    m_skipping = segment;
    m_lastPosition = segment.end;
    m_engine->seek(segment.end);
}

void PlaybackSession::acceptSkipOffer()
{
    if (m_stopped || !m_skipOffer)
        return;
    // skip() takes a reference and begins by clearing the offer, so it gets a copy.
    const auto offered = *m_skipOffer;
    skip(offered);
}

} // namespace zavelo
