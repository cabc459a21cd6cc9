// The start of a session: from a position to a running engine.

#include "playback/session/PlaybackSession.h"

namespace zavelo
{

namespace
{

// Takes a session from a position to a playing engine in three steps. start() settles the
// position, waits for earlier streams to close and asks for the media; resolveMedia() picks a
// downloaded file, the server's direct stream or a remux stream; launchEngine() builds the engine
// from the result and starts it. Errors from the second step go to failStart(), which turns them
// into a state. start() holds the session weakly and looks at the pointer again after waiting,
// since the session can stop, retry or go away meanwhile.
RemuxRequest remuxRequest(const QString &itemID,
                          const MediaSource &source,
                          const std::optional<TrackChoice> &choice,
                          bool prefersAC3,
                          Duration position)
{
    RemuxRequest request;
    request.itemID = itemID;
    request.sourceID = source.id;
    request.container = source.container.serverName();
    request.videoCodec = source.videoCodec;
    if (choice && choice->audio)
        request.audioIndex = choice->audio->index;
    // The remux carries text subtitles as tracks of their own; a picture subtitle would be burnt into the video.
    if (choice && choice->subtitle.kind() == SubtitlePick::Kind::track && choice->subtitle.shownTrack()->isText)
        request.subtitleIndex = choice->subtitle.shownTrack()->index;
    request.prefersAC3 = prefersAC3;
    request.start = position;
    return request;
}

Task<Result<ResolvedMedia>> remuxed(std::shared_ptr<RemuxService> remux, RemuxRequest request)
{
    // Not linked to the start's cancellation: a stream the server opens after a stop must still be closed.
    const auto opening = remux->startRemux(std::move(request));
    const auto stream = co_await opening.join();
    if (!stream)
        co_return stream.error();
    co_return ResolvedMedia{stream->url, *stream, false};
}

} // namespace

Task<> PlaybackSession::start(QPointer<PlaybackSession> session, Duration position, bool checkPending)
{
    const auto token = co_await currentToken();
    if (!session)
        co_return;
    if (session->m_mode == PlaybackStartMode::resume && checkPending) {
        // A position the server never confirmed may be further than the one it knows, from another source too.
        const auto lookup = session->m_pendingStore->report(session->m_item.id);
        const auto pending = co_await lookup;
        if (!session)
            co_return;
        // The further position wins: asked to start at 600 s with 640 s pending, it starts at 640
        // s; with 500 s pending it stays at 600 s.
        if (pending.ok() && *pending && (*pending)->position > position)
            position = (*pending)->position;
    }
    session->setState(PlaybackState(PlaybackState::Kind::preparing));
    // Recorded before the waits below, so that takePosition() gives this position while there is
    // no engine to ask.
    session->m_lastPosition = position;

    // No new stream is asked for before the session's earlier streams are stopped on the server.
    const auto closes = session->m_closeTasks;
    // The loop runs over a copy because m_closeTasks can grow, or go away with the session, while
    // a close is awaited.
    for (const auto &close : closes)
        co_await close.join();
    if (!session || session->m_stopped || token.isCancelled())
        co_return;

    const bool prefersAC3 = session->m_prefersSurround && session->m_prefersSurround();
    const auto resolving = resolveMedia(session->m_locator,
                                        session->m_item.id,
                                        session->m_source,
                                        session->m_choice,
                                        prefersAC3,
                                        session->m_remuxInstead,
                                        position);
    const auto media = co_await resolving.join();
    if (!session)
        co_return;
    if (!media) {
        // A cancelled start stays silent: retry() cancels the old start and begins another, and a
        // failure state from the old one would overwrite the new one's preparing state.
        if (!token.isCancelled())
            session->failStart(media.error(), position);
        co_return;
    }
    if (session->m_stopped || token.isCancelled()) {
        // The stream was opened for nothing: stop it on the server.
        if (media->remux)
            session->closeOpened(*media->remux, std::nullopt);
        co_return;
    }
    session->launchEngine(*media, position);
}

// A remux asked for through remuxInstead passes over the downloaded file and the direct route.
// Otherwise the download comes first, even for an unplayable route, and then the route decides
// between direct stream and remux. An unplayable route without a download ends in an error before
// the server is asked for a stream.
Task<Result<ResolvedMedia>> PlaybackSession::resolveMedia(MediaLocator locator,
                                                          QString itemID,
                                                          MediaSource source,
                                                          std::optional<TrackChoice> choice,
                                                          bool prefersAC3,
                                                          bool remuxInstead,
                                                          Duration position)
{
    const auto route = playbackRoute(source);
    bool viaRemux = remuxInstead;
    if (remuxInstead) {
        if (route.kind() == PlaybackRoute::Kind::unplayable)
            co_return ZaveloError::unplayable(*route.reason());
    } else {
        // A downloaded file plays whatever the route of the server's copy.
        const auto file = locator.local ? locator.local(itemID) : std::nullopt;
        if (file)
            co_return ResolvedMedia{*file, std::nullopt, true};
        if (route.kind() == PlaybackRoute::Kind::unplayable)
            co_return ZaveloError::unplayable(*route.reason());
        viaRemux = route.kind() == PlaybackRoute::Kind::remux;
    }
    if (!viaRemux) {
        const auto streaming = locator.remote(source.id);
        const auto url = co_await streaming.join();
        if (!url)
            co_return url.error();
        co_return ResolvedMedia{*url, std::nullopt, false};
    }
    if (!locator.remux) {
        // No remux service is at hand. A playable source, or an offline locator, gives
        // unreachable, which failStart() turns into the interrupted state that retry() accepts;
        // otherwise the source's own reason is given as unplayable.
        const auto playable = playability(source);
        if (locator.offline || playable.kind() == Playability::Kind::playable)
            co_return ZaveloError::unreachable();
        co_return ZaveloError::unplayable(*playable.reason());
    }
    const auto request = remuxRequest(itemID, source, choice, prefersAC3, position);
    const auto opening = remuxed(locator.remux, request);
    const auto media = co_await opening;
    co_return media;
}

void PlaybackSession::launchEngine(const ResolvedMedia &media, Duration position)
{
    // Must come first: initialTrackPlan() below reads m_remuxStream to decide between the plan for
    // direct play and the one for a remux.
    adoptRemuxStream(media.remux);
    m_playingDownload = media.isDownload;

    PlayerRequest request;
    request.url = media.url;
    request.start = position;
    request.tracks = initialTrackPlan();
    request.observesSelection = true;
    request.directPlay = !media.remux;
    if (request.directPlay) {
        for (const auto &track : m_source.audioTracks) {
            if (isSelectableInPlayer(track))
                request.audioTracks.append(track);
        }
    }

    m_engine = std::shared_ptr<PlayerEngine>(m_makePlayer(request));
    setPlayer(m_engine->player());
    m_eventTask = eventLoop(this, m_engine, m_engine->events());
    watchSegments();
    if (m_engine)
        m_engine->play();
}

// The interrupted state carries the position because retry() reads it back from there; retry()
// accepts no other state, so unplayable and unauthorized are final for it.
void PlaybackSession::failStart(const ZaveloError &error, Duration position)
{
    if (m_stopped)
        return;
    switch (error.kind()) {
    case ZaveloError::Kind::unplayable:
        setState(PlaybackState::unplayable(error.reason().value_or(Reason())));
        return;
    case ZaveloError::Kind::unauthorized:
        setState(PlaybackState(PlaybackState::Kind::unauthorized));
        return;
    default:
        setState(PlaybackState::interrupted(position));
        return;
    }
}

} // namespace zavelo
