// The session's reaction to its player engine: states, reports, the progress loop, the end, and the one switch
// from direct play to the server's remux.

#include "playback/session/PlaybackSession.h"

#include "playback/MpvPlayer.h"

#include <algorithm>

namespace zavelo
{

Task<> PlaybackSession::eventLoop(QPointer<PlaybackSession> session,
                                  std::shared_ptr<PlayerEngine> engine,
                                  AsyncStream<PlayerEvent> events)
{
    const auto token = co_await currentToken();
    for (;;) {
        const auto event = co_await events.next();
        if (!event || !session || token.isCancelled() || session->m_engine != engine)
            co_return;
        session->handleEvent(*event);
    }
}

void PlaybackSession::handleEvent(const PlayerEvent &event)
{
    using Kind = PlayerEvent::Kind;
    if (m_retiredEngine)
        return;
    if (event.kind() == Kind::playing && m_endedAt) {
        // The session ended playback itself: a player that starts again is stopped at once.
        if (!m_stopped && m_engine)
            m_engine->pause();
        return;
    }
    if (m_stopped)
        return;
    switch (m_state.kind()) {
    case PlaybackState::Kind::ended:
    case PlaybackState::Kind::refused:
    case PlaybackState::Kind::unauthorized:
        return;
    default:
        break;
    }

    switch (event.kind()) {
    case Kind::selectionBaseline:
        noteSelectionBaseline(*event.summary());
        return;
    case Kind::selectionChanged:
        noteSelectionChange(*event.summary());
        return;
    case Kind::streamTracks:
        noteStreamTracks(event.streamCounts()->subtitles);
        return;
    case Kind::directTracks:
        noteDirectTracks(event.directCounts()->audio, event.directCounts()->subtitles);
        return;
    case Kind::audioOptions:
        setAudioMap(*event.optionMap());
        return;
    case Kind::playing:
        if (m_state.kind() == PlaybackState::Kind::playing)
            return;
        // The output is open now: its channels decide whether the next remux asks for surround sound.
        if (m_lease && m_engine && m_engine->player())
            m_lease->noteOutputChannels(m_engine->player()->outputChannels());
        setState(PlaybackState(PlaybackState::Kind::playing));
        if (!m_startReported) {
            m_startReported = true;
            report(ReportKind::start);
        }
        startProgressLoop();
        return;
    case Kind::paused:
        if (m_state.kind() != PlaybackState::Kind::playing)
            return;
        setState(PlaybackState(PlaybackState::Kind::paused));
        cancelProgress();
        report(ReportKind::pause);
        return;
    case Kind::ended:
        endPlayback();
        return;
    case Kind::refused: {
        cancelProgress();
        setSkipOffer(std::nullopt);
        setState(PlaybackState(PlaybackState::Kind::refused));
        const auto position = takePosition();
        closeRemux(finishRemuxReports(position));
        return;
    }
    case Kind::interrupted: {
        cancelProgress();
        setSkipOffer(std::nullopt);
        const auto position = takePosition();
        setState(PlaybackState::interrupted(position));
        report(ReportKind::keep);
        const auto written = finishRemuxReports(position);
        // A direct stream keeps its engine for the retry; a remuxed one is closed on the server.
        if (m_remuxStream) {
            closeRemux(written);
            m_retiredEngine = true;
            if (m_engine)
                m_engine->pause();
        }
        return;
    }
    case Kind::ready:
    case Kind::stalled:
        return;
    case Kind::noPlayableAudio:
        fallBackToRemux();
        return;
    case Kind::seekEnded:
        m_skipping.reset();
        return;
    }
}

void PlaybackSession::cancelProgress()
{
    if (m_progressTask)
        std::exchange(m_progressTask, std::nullopt)->cancel();
}

void PlaybackSession::startProgressLoop()
{
    cancelProgress();
    m_progressTask = progressLoop(this, m_clock);
}

Task<> PlaybackSession::progressLoop(QPointer<PlaybackSession> session, std::shared_ptr<Clock> clock)
{
    const auto token = co_await currentToken();
    for (;;) {
        const bool slept = co_await clock->sleep(progressInterval);
        if (!slept || !session || token.isCancelled())
            co_return;
        session->report(ReportKind::progress);
    }
}

void PlaybackSession::endPlayback()
{
    cancelProgress();
    if (m_positionTask)
        std::exchange(m_positionTask, std::nullopt)->cancel();
    setSkipOffer(std::nullopt);
    setState(PlaybackState(PlaybackState::Kind::ended));
    if (m_startReported && !m_stopReported) {
        m_stopReported = true;
        report(ReportKind::stop);
    }
}

std::optional<Task<>> PlaybackSession::finishRemuxReports(Duration position)
{
    if (!m_remuxStream)
        return std::nullopt;
    const auto written = reportStop(position);
    // The next stream is a play session of its own, with its own start report.
    m_startReported = false;
    m_stopReported = false;
    return written;
}

void PlaybackSession::fallBackToRemux()
{
    if (m_stopped || m_remuxStream || m_remuxInstead || m_playingDownload || !m_locator.remux || m_locator.offline)
        return;
    const auto position = takePosition();
    cancelProgress();
    reportStop(position);
    m_startReported = false;
    m_stopReported = false;
    m_remuxInstead = true;
    m_route = PlaybackRoute::remux();
    setTrackKindsNeedingControl({});
    setDirectTrackIndexes(std::nullopt);
    setAudioMap(std::nullopt);
    retireEngine();
    setState(PlaybackState(PlaybackState::Kind::preparing));
    m_lastPosition = position;
    beginStart(position, false);
}

void PlaybackSession::adoptRemuxStream(const std::optional<RemuxStream> &stream)
{
    m_remuxStream = stream;
    if (!stream) {
        setRemuxTracks(std::nullopt);
        setCurrentRemuxIndexes(std::nullopt);
        return;
    }
    if (!m_remuxTracks) {
        SessionTrackLists lists;
        for (const auto &track : m_source.audioTracks) {
            if (!track.isExternal)
                lists.audio.append(track);
        }
        QList<std::pair<qint64, MediaTrack>> renditions;
        for (qsizetype position = 0; position < m_source.subtitleTracks.size(); ++position) {
            const auto &track = m_source.subtitleTracks.at(position);
            if (!track.isText)
                continue;
            if (!track.isExternal)
                lists.subtitles.append(track);
            renditions.append({track.index.value_or(position), track});
        }
        // The server lists a stream's subtitle renditions by stream index.
        std::stable_sort(renditions.begin(), renditions.end(), [](const auto &a, const auto &b) {
            return a.first < b.first;
        });
        m_textRenditions.clear();
        for (const auto &rendition : std::as_const(renditions))
            m_textRenditions.append(rendition.second);
        setRemuxTracks(lists);
    }
    m_openedAudioIndex = stream->audioIndex;
    if (!m_openedAudioIndex && !m_remuxTracks->audio.isEmpty()) {
        const auto &audio = m_remuxTracks->audio;
        const auto marked = std::find_if(audio.begin(), audio.end(), [](const MediaTrack &track) {
            return track.isDefault;
        });
        m_openedAudioIndex = marked != audio.end() ? marked->index : audio.first().index;
    }
    m_openedSubtitleIndex = stream->subtitleIndex;
    m_streamSubtitleCount.reset();
    updateRemuxIndexes();
}

void PlaybackSession::updateRemuxIndexes()
{
    if (!m_remuxTracks) {
        setCurrentRemuxIndexes(std::nullopt);
        return;
    }
    RemuxIndexes indexes;
    indexes.audio = m_openedAudioIndex;
    if (!m_subtitleOverride) {
        indexes.subtitle = m_openedSubtitleIndex;
    } else if (m_subtitleOverride->kind() == SubtitleTarget::Kind::track) {
        const auto rendition = textRendition(*m_subtitleOverride->target());
        if (rendition)
            indexes.subtitle = rendition->index;
    }
    setCurrentRemuxIndexes(indexes);
}

void PlaybackSession::noteStreamTracks(qint64 subtitles)
{
    if (!m_remuxStream || !m_remuxTracks)
        return;
    m_streamSubtitleCount = subtitles;
    // mpv has no track menu of its own, so the renditions the stream carries are out of the viewer's reach: every
    // kind the remux menu lists needs the screen's own control.
    QSet<TrackKind> kinds;
    if (!m_remuxTracks->audio.isEmpty())
        kinds.insert(TrackKind::audio);
    if (!m_remuxTracks->subtitles.isEmpty() && !m_textRenditions.isEmpty())
        kinds.insert(TrackKind::subtitles);
    setTrackKindsNeedingControl(kinds);
}

void PlaybackSession::noteDirectTracks(const TrackCounts &audio, const TrackCounts &subtitles)
{
    if (m_route.kind() != PlaybackRoute::Kind::direct || m_remuxStream)
        return;
    QSet<TrackKind> kinds;
    if (audio.visible < audio.playable)
        kinds.insert(TrackKind::audio);
    if (subtitles.visible < subtitles.playable)
        kinds.insert(TrackKind::subtitles);
    setTrackKindsNeedingControl(kinds);
}

} // namespace zavelo
