/*
 * Takes a live channel from construction to playback and routes its player events. start() raises
 * the attempt number and launches open(), which waits for the pending close, asks the server for a
 * stream and hands it to startEngine(); that engine's events then come through eventLoop() to
 * handle(), which moves the state, builds another engine, reconnects or fails. The coroutines are
 * static and hold the session by QPointer, so one may outlive it and tests the pointer after a
 * wait. State and pause changes go through setters that also tell the audio lease whether the
 * session plays.
 */
#include "playback/live/LiveSession.h"

#include "playback/ActivityHold.h"
#include "playback/AudioLease.h"
#include "playback/MpvPlayer.h"
#include "playback/MpvPlayerEngine.h"

namespace zavelo
{

namespace
{

// One limit for the whole attempt: the wait for an earlier close, the server's answer and the
// engine retries share these 45 seconds, since a retry does not re-arm the timer.
constexpr Duration startTimeoutLength = Duration::seconds(45);
constexpr qint64 startRetries = 2;

void deleteEngineLater(PlayerEngine *engine)
{
    // An engine may be dropped from inside its own event, which its player is still delivering.
    if (engine)
        engine->deleteLater();
}

} // namespace

LiveEngineFactory LiveSession::defaultEngineFactory()
{
    return [](const PlayerRequest &request, std::shared_ptr<MpvPlayer> player) -> std::unique_ptr<PlayerEngine> {
        return std::make_unique<MpvPlayerEngine>(request, std::move(player));
    };
}

LiveSession::EngineHandle LiveSession::adopt(std::unique_ptr<PlayerEngine> engine)
{
    return EngineHandle(engine.release(), &deleteEngineLater);
}

LiveSession::EngineHandle LiveSession::noEngine()
{
    return EngineHandle(nullptr, &deleteEngineLater);
}

// Taking the handle by value ends its life here: the engine is told to retire, then its deleter
// posts the deletion. An empty handle is ignored.
void LiveSession::retire(EngineHandle engine)
{
    if (engine)
        engine->retire();
}

LiveSession::LiveSession(Channel channel,
                         const QString &title,
                         const std::optional<QString> &subtitle,
                         std::shared_ptr<LiveTV> liveTV,
                         std::shared_ptr<Clock> clock,
                         PlaybackAudio *audio,
                         std::shared_ptr<BackgroundActivity> activity,
                         LiveEngineFactory makePlayer,
                         QObject *parent)
    : QObject(parent)
    , m_externalMetadata(nowPlayingMetadata(title, subtitle))
    , m_channel(std::move(channel))
    , m_liveTV(std::move(liveTV))
    , m_clock(std::move(clock))
    , m_makePlayer(makePlayer ? std::move(makePlayer) : defaultEngineFactory())
    , m_activity(std::make_shared<ActivityHold>(std::move(activity)))
{
    if (audio)
        m_lease = audio->acquire();
    start();
}

LiveSession::~LiveSession()
{
    // The views that listened are going away with the session; the clean-up itself must still run.
    const QSignalBlocker blocker(this);
    stop();
}

bool LiveSession::isActive() const
{
    return m_state.is(State::Kind::starting) || m_state.is(State::Kind::playing)
        || m_state.is(State::Kind::reconnecting);
}

bool LiveSession::isPlaying() const
{
    return m_state.is(State::Kind::playing) && !m_paused;
}

bool LiveSession::audioActive() const
{
    return m_lease && m_lease->isActive();
}

void LiveSession::setState(State state)
{
    if (state == m_state)
        return;
    // Read before m_state changes, because isPlaying() is derived from it and notifyDerived()
    // needs the old value to see a difference.
    const bool wasPlaying = isPlaying();
    m_state = state;
    Q_EMIT stateChanged();
    notifyDerived(wasPlaying, audioActive());
}

void LiveSession::setPlayer(std::shared_ptr<MpvPlayer> player)
{
    if (player == m_player)
        return;
    m_player = std::move(player);
    Q_EMIT playerChanged();
}

void LiveSession::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    const bool wasPlaying = isPlaying();
    m_paused = paused;
    Q_EMIT pausedChanged();
    notifyDerived(wasPlaying, audioActive());
}

void LiveSession::notifyDerived(bool wasPlaying, bool wasAudioActive)
{
    // The lease is told first, so the audioActive() comparison below also catches a change that
    // this call brings about.
    if (m_lease)
        m_lease->setPlaying(isPlaying());
    if (wasPlaying != isPlaying())
        Q_EMIT isPlayingChanged();
    if (wasAudioActive != audioActive())
        Q_EMIT audioActiveChanged();
}

// A failed state needs no test here, because teardown() raises the attempt: tasks of attempt 1
// find 2 after a failure, and a retry runs as 3.
bool LiveSession::isCurrent(qint64 generation) const
{
    return !m_stopped && m_attempt == generation && !m_state.is(State::Kind::stopped);
}

void LiveSession::setKeepsPlayer(bool keeps)
{
    const bool turnedOn = keeps && !m_keepsPlayer;
    m_keepsPlayer = keeps;
    // During a reconnect this rebuilds a waiting candidate on the shown player; turning the flag
    // off leaves a candidate as it is.
    if (turnedOn)
        shareCandidate();
}

void LiveSession::retry()
{
    if (m_stopped || !m_state.is(State::Kind::failed) || m_state.failure() == Failure::unauthorized)
        return;
    start();
}

void LiveSession::pause()
{
    if (!m_stopped && m_state.is(State::Kind::playing) && m_engine)
        m_engine->pause();
}

Task<> LiveSession::waitForClose()
{
    // Both lists are shared, so the wait survives the session and meets tasks added meanwhile.
    return awaitAll(m_openTasks, m_settleTasks);
}

void LiveSession::start()
{
    const qint64 generation = ++m_attempt;
    setState(State::starting());
    m_startReported = false;
    m_startRetriesLeft = startRetries;
    m_reconnectsUsed = 0;
    setPaused(false);
    // Matched by one end() on either way out of open().
    m_activity->begin();
    auto task = open(this, m_liveTV, m_activity, m_channel.id, m_closing, generation);
    m_startTask = task;
    m_openTasks->push_back(task);
    m_timeoutTask = startTimeout(this, m_clock, generation);
}

Task<> LiveSession::open(QPointer<LiveSession> session,
                         std::shared_ptr<LiveTV> liveTV,
                         std::shared_ptr<ActivityHold> activity,
                         QString channelID,
                         std::optional<Task<>> closing,
                         qint64 generation)
{
    // The server finishes closing this session's previous stream before it is asked for a new one.
    if (closing)
        co_await closing->join();
    if (!session || !session->isCurrent(generation)) {
        activity->end();
        co_return;
    }
    auto opening = liveTV->openLiveStream(channelID);
    const auto stream = co_await opening.join();
    if (!stream) {
        if (session && session->isCurrent(generation))
            session->fail(stream.error().kind() == ZaveloError::Kind::unauthorized ? Failure::unauthorized
                                                                                   : Failure::unavailable);
    } else if (session && session->isCurrent(generation)) {
        // Stored before the engine starts, since handle() needs it to build another engine after
        // an interruption.
        session->m_stream = *stream;
        session->startEngine(*stream, generation);
    } else {
        // Opened for an attempt that is over: nobody will play it.
        auto close = session ? session->closeStream(*stream, false) : closeStream(liveTV, activity, *stream, false);
        // fail() puts this task into the close chain, so a retry also waits until this unused
        // stream is closed.
        co_await close.join();
    }
    activity->end();
}

Task<> LiveSession::startTimeout(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation)
{
    const bool slept = co_await clock->sleep(startTimeoutLength);
    // The attempt number stays the same once playback begins, so the state has to be tested as
    // well.
    if (!slept || !session || !session->isCurrent(generation) || !session->m_state.is(State::Kind::starting))
        co_return;
    session->fail(Failure::unavailable);
}

PlayerRequest LiveSession::requestFor(const LiveStream &stream)
{
    PlayerRequest request;
    request.url = stream.url;
    return request;
}

void LiveSession::startEngine(const LiveStream &stream, qint64 generation)
{
    if (m_eventTask)
        m_eventTask->cancel();
    auto old = std::exchange(m_engine, noEngine());
    // A player view that keeps its player shows the old one until the new player is published.
    if (!m_keepsPlayer)
        retire(std::move(old));
    m_engine = adopt(m_makePlayer(requestFor(stream), {}));
    setPlayer(m_engine->player());
    // Already moved from, and so ignored, when the old engine was retired before the new one was
    // made.
    retire(std::move(old));
    m_eventTask = watch(*m_engine, generation);
    m_engine->play();
}

Task<> LiveSession::watch(PlayerEngine &engine, qint64 generation)
{
    return eventLoop(this, &engine, engine.events(), generation);
}

Task<> LiveSession::eventLoop(QPointer<LiveSession> session,
                              QPointer<PlayerEngine> engine,
                              AsyncStream<PlayerEvent> events,
                              qint64 generation)
{
    for (;;) {
        const auto event = co_await events.next();
        if (!event || !session || !engine)
            co_return;
        // A replaced engine is no longer listened to.
        if (engine != session->m_engine.get() && engine != session->m_candidate.get())
            co_return;
        // The source goes along so that reconnect handling can tell the candidate from the shown
        // engine; a promoted candidate keeps this loop, as the check above accepts either slot.
        session->handle(*event, engine, generation);
    }
}

void LiveSession::handle(const PlayerEvent &event, PlayerEngine *source, qint64 generation)
{
    if (!isCurrent(generation))
        return;
    if (m_state.is(State::Kind::reconnecting)) {
        handleWhileReconnecting(event, source, generation);
        return;
    }
    const bool playing = m_state.is(State::Kind::playing);
    switch (event.kind()) {
    case PlayerEvent::Kind::playing:
        if (m_stallTask)
            std::exchange(m_stallTask, std::nullopt)->cancel();
        setPaused(false);
        if (!playing) {
            setState(State::playing());
            if (m_timeoutTask)
                std::exchange(m_timeoutTask, std::nullopt)->cancel();
            startReports(generation);
        } else if (!m_startReported && m_stream) {
            // The first play after a replacement engine was swapped in while paused.
            m_reconnectsUsed = 0;
            startReports(generation);
        }
        return;
    case PlayerEvent::Kind::paused:
        // A pause counts here only while playing. The stall timer goes too, or it would reconnect
        // a stream that is merely paused.
        if (playing) {
            setPaused(true);
            if (m_stallTask)
                std::exchange(m_stallTask, std::nullopt)->cancel();
        }
        return;
    case PlayerEvent::Kind::interrupted:
        // With two retries, the first and second interruptions while starting leave 1 and 0 and
        // get a fresh engine on the same stream; the third falls through and fails as unavailable.
        if (m_state.is(State::Kind::starting) && m_startRetriesLeft > 0 && m_stream) {
            m_startRetriesLeft -= 1;
            const auto stream = *m_stream;
            startEngine(stream, generation);
            return;
        }
        [[fallthrough]];
    case PlayerEvent::Kind::ended:
        if (playing)
            reconnect(generation);
        else
            fail(Failure::unavailable);
        return;
    case PlayerEvent::Kind::refused:
        fail(Failure::unavailable);
        return;
    case PlayerEvent::Kind::stalled:
        // Further stalls do not restart the grace period, which runs from the first; a stall while
        // starting is left to the start timeout.
        if (playing && !m_stallTask)
            startStallTimer(generation);
        return;
    default:
        return;
    }
}

} // namespace zavelo
