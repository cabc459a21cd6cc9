#include "playback/MpvPlayerEngine.h"

#include "core/async/SystemClock.h"
#include "playback/MpvPlayer.h"

#include <cmath>
#include <mpv/client.h>

namespace zavelo
{

namespace
{

/// A stream that stops this long before its known duration lost its connection, or its file was cut short.
constexpr double earlyEndMargin = 2.0;

std::optional<double> finiteSeconds(const QVariant &value)
{
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const double seconds = value.toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return std::nullopt;
    return seconds;
}

} // namespace

MpvPlayerEngine::MpvPlayerEngine(const PlayerRequest &request,
                                 std::shared_ptr<MpvPlayer> player,
                                 std::shared_ptr<Clock> clock)
    : m_player(player ? std::move(player) : std::make_shared<MpvPlayer>(MpvPlayer::Output::video))
    , m_start(request.start)
    , m_plan(request.tracks)
    , m_observesSelection(request.observesSelection)
    , m_directPlay(request.directPlay)
    , m_audioTracks(request.directPlay ? request.audioTracks : QList<MediaTrack>())
    , m_clock(clock ? std::move(clock) : std::make_shared<SystemClock>())
{
    m_gate.selectionApplied = !request.tracks.has_value();
    auto *mpv = m_player.get();
    connect(mpv, &MpvPlayer::fileLoaded, this, &MpvPlayerEngine::handleFileLoaded);
    connect(mpv, &MpvPlayer::fileEnded, this, &MpvPlayerEngine::handleFileEnded);
    connect(mpv, &MpvPlayer::propertyChanged, this, &MpvPlayerEngine::handlePropertyChange);
    connect(mpv, &MpvPlayer::seekFinished, this, &MpvPlayerEngine::handleSeekFinished);
    // A player taken over from another engine keeps that engine's track choice as its option: back to mpv's own.
    mpv->setProperty(QStringLiteral("aid"), QStringLiteral("auto"));
    mpv->setProperty(QStringLiteral("sid"), QStringLiteral("auto"));
    mpv->load(request.url);
}

MpvPlayerEngine::~MpvPlayerEngine()
{
    // Owners retire or detach an engine before they drop it; a running tick task must not outlive it.
    if (m_positionTicks)
        m_positionTicks->cancel();
}

AsyncStream<PlayerEvent> MpvPlayerEngine::events() const
{
    return m_continuation.stream();
}

std::shared_ptr<MpvPlayer> MpvPlayerEngine::player() const
{
    return m_player;
}

std::optional<Duration> MpvPlayerEngine::duration() const
{
    const auto seconds = finiteSeconds(m_player->property(QStringLiteral("duration")));
    if (!seconds)
        return std::nullopt;
    return Duration::fromSeconds(*seconds);
}

Duration MpvPlayerEngine::currentPosition() const
{
    if (m_start > Duration() && !m_gate.seekFinished)
        return m_start;
    if (m_pendingSeek.target)
        return *m_pendingSeek.target;
    // Until this engine's file is loaded, mpv's time is that of the file it showed before.
    if (!m_gate.ready)
        return {};
    // mpv drops its time as a file ends with an error, before it tells of the end: the item broke off where the
    // time was last seen.
    auto seconds = finiteSeconds(m_player->property(QStringLiteral("time-pos")));
    if (!seconds)
        seconds = m_lastTime;
    if (!seconds)
        return {};
    // mpv reads a few milliseconds below zero right at the end of some files.
    return Duration::fromSeconds(std::max(*seconds, 0.0));
}

bool MpvPlayerEngine::isAtEnd() const
{
    if (!m_player->hasFile())
        return false;
    // At the end mpv parks on the last frame, whose time may read a little off: its own end flag counts too.
    if (m_player->property(QStringLiteral("eof-reached")).toBool() && !m_endedEarly)
        return true;
    const auto length = finiteSeconds(m_player->property(QStringLiteral("duration")));
    const auto time = finiteSeconds(m_player->property(QStringLiteral("time-pos")));
    if (!length || !time || *length <= 0)
        return false;
    return *time >= *length - 0.25;
}

void MpvPlayerEngine::play()
{
    m_gate.playRequested = true;
    playIfAllowed();
}

void MpvPlayerEngine::pause()
{
    if (!m_gate.tornDown)
        m_player->setPaused(true);
}

void MpvPlayerEngine::seek(Duration to)
{
    if (m_gate.tornDown)
        return;
    m_pendingSeek.latest += 1;
    m_pendingSeek.target = to;
    m_seeks.emplace(m_player->seek(to.toSeconds()), m_pendingSeek.latest);
}

AsyncStream<Duration> MpvPlayerEngine::positions(Duration every)
{
    auto continuation = AsyncStream<Duration>::Continuation::keepingNewest();
    auto stream = continuation.stream();
    if (m_gate.tornDown || m_positionTicks) {
        continuation.finish();
        return stream;
    }
    m_positionContinuation = std::move(continuation);
    m_positionTicks = tickPositions(this, m_clock, every);
    return stream;
}

Task<> MpvPlayerEngine::tickPositions(QPointer<MpvPlayerEngine> engine, std::shared_ptr<Clock> clock, Duration every)
{
    for (;;) {
        const bool slept = co_await clock->sleep(every);
        if (!slept || !engine || engine->m_gate.tornDown)
            co_return;
        if (engine->m_positionContinuation)
            engine->m_positionContinuation->yield(engine->currentPosition());
    }
}

void MpvPlayerEngine::freeze()
{
    if (m_gate.tornDown)
        return;
    if (!m_frozenAt) {
        m_frozenAt = finiteSeconds(m_player->property(QStringLiteral("time-pos")));
        m_player->setPaused(true);
        return;
    }
    m_player->setPaused(true);
    // Not a seek of the engine's: its end is of no interest.
    m_player->seek(*m_frozenAt);
}

void MpvPlayerEngine::tearDown()
{
    m_gate.tornDown = true;
    disconnect(m_player.get(), nullptr, this, nullptr);
    if (m_positionTicks)
        m_positionTicks->cancel();
    if (auto continuation = std::exchange(m_positionContinuation, std::nullopt))
        continuation->finish();
    m_continuation.finish();
}

void MpvPlayerEngine::retire()
{
    tearDown();
    if (m_detached)
        return;
    m_player->setPaused(true);
    m_player->unload();
}

void MpvPlayerEngine::detach()
{
    if (m_detached)
        return;
    m_detached = true;
    tearDown();
}

bool MpvPlayerEngine::send(const PlayerEvent &event)
{
    // After a failure the item is over: mpv's pause and idle changes that follow it are no news of the item (a
    // trailing "stalled" would have a reconnecting session start the frozen picture).
    if (m_failed)
        return true;
    m_failed = event.kind() == PlayerEvent::Kind::interrupted || event.kind() == PlayerEvent::Kind::refused;
    // A consumer waiting for events runs inside yield() and may drop the engine there.
    const QPointer<MpvPlayerEngine> alive(this);
    m_continuation.yield(event);
    return !alive.isNull();
}

void MpvPlayerEngine::playIfAllowed()
{
    if (m_gate.allowsPlay())
        m_player->setPaused(false);
}

void MpvPlayerEngine::handleFileLoaded()
{
    if (m_gate.tornDown || m_gate.ready)
        return;
    m_gate.ready = true;
    if (send(PlayerEvent(PlayerEvent::Kind::ready)))
        prepareAfterReady();
}

void MpvPlayerEngine::prepareAfterReady()
{
    if (m_gate.tornDown)
        return;
    if (!m_plan) {
        m_observer.applied = true;
        startWhenReady();
        if (m_observesSelection)
            std::ignore = loadAndPublish(this);
        return;
    }
    std::ignore = applyPlanAfterReady(this, *m_plan, m_clock);
}

void MpvPlayerEngine::startWhenReady()
{
    if (m_gate.tornDown)
        return;
    if (m_start > Duration()) {
        m_initialSeek = m_player->seek(m_start.toSeconds());
        return;
    }
    m_gate.seekFinished = true;
    playIfAllowed();
}

void MpvPlayerEngine::handleSeekFinished(quint64 id, bool finished)
{
    if (m_gate.tornDown)
        return;
    if (m_initialSeek == id) {
        m_initialSeek.reset();
        if (!finished) {
            send(PlayerEvent(PlayerEvent::Kind::interrupted));
            return;
        }
        m_gate.seekFinished = true;
        playIfAllowed();
        return;
    }
    const auto seek = m_seeks.find(id);
    if (seek == m_seeks.end())
        return;
    const auto number = seek->second;
    m_seeks.erase(seek);
    // Whether mpv carried the seek out does not matter: the latest seek is over either way.
    if (number != m_pendingSeek.latest)
        return;
    m_pendingSeek.target.reset();
    send(PlayerEvent(PlayerEvent::Kind::seekEnded));
}

void MpvPlayerEngine::handleFileEnded(int reason, int error)
{
    if (m_gate.tornDown)
        return;
    if (reason == MPV_END_FILE_REASON_ERROR)
        handleFailure(error);
    else if (reason == MPV_END_FILE_REASON_EOF && m_gate.ready)
        handlePlayedToEnd();
}

void MpvPlayerEngine::handleFailure(int error)
{
    // Before the file loaded, only a network stream that could not be read counts as an interruption: a local file
    // that is missing or that mpv cannot read, a stream in a form it does not know, and a server that answered
    // with an HTTP error status (asking again gets the same answer) are refused.
    const bool network =
        m_player->playsNetworkStream() && error == MPV_ERROR_LOADING_FAILED && !m_player->httpErrorStatus();
    send(PlayerEvent(m_gate.ready || network ? PlayerEvent::Kind::interrupted : PlayerEvent::Kind::refused));
}

void MpvPlayerEngine::handlePlayedToEnd()
{
    if (m_gate.finished || m_endedEarly)
        return;
    const auto length = finiteSeconds(m_player->property(QStringLiteral("duration")));
    const auto time = finiteSeconds(m_player->property(QStringLiteral("time-pos")));
    // A downloaded copy that was cut short on disk ends early the same way.
    if (length && time && *time < *length - earlyEndMargin) {
        m_endedEarly = true;
        send(PlayerEvent(PlayerEvent::Kind::interrupted));
        return;
    }
    m_gate.finished = true;
    send(PlayerEvent(PlayerEvent::Kind::ended));
}

void MpvPlayerEngine::handlePropertyChange(const QString &name)
{
    if (m_gate.tornDown || !m_player->hasFile())
        return;
    if (name == QLatin1String("time-pos")) {
        if (const auto seconds = finiteSeconds(m_player->property(name)); seconds && m_gate.ready)
            m_lastTime = seconds;
        return;
    }
    if (name == QLatin1String("eof-reached")) {
        if (m_gate.ready && m_player->property(name).toBool())
            handlePlayedToEnd();
        return;
    }
    if (name == QLatin1String("pause") || name == QLatin1String("core-idle")
        || name == QLatin1String("paused-for-cache")) {
        const auto status = m_player->property(QStringLiteral("pause")).toBool() ? TimeControl::paused
            : m_player->property(QStringLiteral("core-idle")).toBool()
                || m_player->property(QStringLiteral("paused-for-cache")).toBool()
            ? TimeControl::waiting
            : TimeControl::playing;
        if (status != std::exchange(m_timeControl, status))
            handleTimeControlStatus(status);
        return;
    }
    if (name == QLatin1String("aid") || name == QLatin1String("sid")) {
        const auto value = m_player->property(name);
        // A number names the selected track; "no" or "auto" name none.
        const auto id = value.typeId() == QMetaType::LongLong ? std::optional(value.toLongLong()) : std::nullopt;
        (name == QLatin1String("aid") ? m_selectedAudio : m_selectedSubtitle) = id;
        handleSelectionChange();
    }
}

void MpvPlayerEngine::handleTimeControlStatus(TimeControl status)
{
    switch (status) {
    case TimeControl::paused:
        if (m_hasPlayed && !m_gate.finished && !isAtEnd())
            send(PlayerEvent(PlayerEvent::Kind::paused));
        return;
    case TimeControl::waiting:
        if (!m_hasPlayed || m_gate.finished)
            return;
        // Played from where a seek left the paused player, at its last frame: mpv idles there, its file kept open,
        // without ever raising eof-reached. Nothing is left to play, so the item has played to its end. Waiting
        // for data is a stall, even at the end of what a live stream has sent so far.
        if (isAtEnd() && !m_player->property(QStringLiteral("paused-for-cache")).toBool()) {
            handlePlayedToEnd();
            return;
        }
        send(PlayerEvent(PlayerEvent::Kind::stalled));
        return;
    case TimeControl::playing:
        m_hasPlayed = true;
        if (m_observesSelection) {
            m_observer.played = true;
            if (!publishBaseline())
                return;
        }
        send(PlayerEvent(PlayerEvent::Kind::playing));
        return;
    }
}

std::unique_ptr<PlayerEngine> makeMpvPlayerEngine(const PlayerRequest &request)
{
    return std::make_unique<MpvPlayerEngine>(request);
}

} // namespace zavelo
