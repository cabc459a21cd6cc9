#pragma once

#include "core/LiveTV.h"
#include "core/async/Clock.h"
#include "core/contracts/BackgroundActivity.h"
#include "core/contracts/LiveTV.h"
#include "playback/NowPlayingMetadata.h"
#include "playback/PlayerEngine.h"
#include "playback/live/LiveSessionState.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zavelo
{

class ActivityHold;
class AudioLease;
class MpvPlayer;
class PlaybackAudio;

/// Builds the engine of a live stream. With a player the engine takes that player over (the picture the screen
/// shows); without one it makes its own.
using LiveEngineFactory =
    std::function<std::unique_ptr<PlayerEngine>(const PlayerRequest &request, std::shared_ptr<MpvPlayer> player)>;

/// Plays one live TV channel: opens a stream of it on the server, plays it, reports start, progress and stop, and
/// closes the stream once it is no longer needed. A stream that stalls, ends or breaks while playing is replaced
/// by a fresh one of the same channel while the last picture stays on screen.
///
/// Starts opening as soon as it is made and never plays another channel. Stale work is fenced by counters: every
/// task carries the attempt it was started for (raised by each start and by every teardown) and does nothing once
/// it changed; reconnects add their own number and the reconnect window a token. Streams are always closed: one
/// that the session does not keep is closed at once, and the close chain makes each new open wait until the
/// previous stream was closed on the server. Main thread only.
class LiveSession final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zavelo::LiveSessionState state READ state NOTIFY stateChanged)
    Q_PROPERTY(zavelo::MpvPlayer *player READ playerObject NOTIFY playerChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool audioActive READ audioActive NOTIFY audioActiveChanged)
    Q_PROPERTY(bool keepsPlayer READ keepsPlayer WRITE setKeepsPlayer)

public:
    using State = LiveSessionState;
    using Failure = LiveSessionState::Failure;

    /// The engine factory of the application: engines over players that render video.
    static LiveEngineFactory defaultEngineFactory();

    /// Starts at once. `audio` (when given) is leased for the session's life; `activity` (when given) is held while
    /// a stream is being opened or closed. Without a factory the session uses the default one.
    LiveSession(Channel channel,
                const QString &title,
                const std::optional<QString> &subtitle,
                std::shared_ptr<LiveTV> liveTV,
                std::shared_ptr<Clock> clock,
                PlaybackAudio *audio,
                std::shared_ptr<BackgroundActivity> activity,
                LiveEngineFactory makePlayer = {},
                QObject *parent = nullptr);
    /// A session dropped without a stop is stopped here: no picture or sound may outlive it, and its stream is
    /// still closed.
    ~LiveSession() override;

    State state() const
    {
        return m_state;
    }
    /// The player of the shown engine; none before the first engine and after a failure or stop.
    std::shared_ptr<MpvPlayer> player() const
    {
        return m_player;
    }
    MpvPlayer *playerObject() const
    {
        return m_player.get();
    }
    /// The player was paused while playing.
    bool paused() const
    {
        return m_paused;
    }
    const Channel &channel() const
    {
        return m_channel;
    }
    /// The title, and the subtitle when one was given, for the desktop's now-playing display.
    const NowPlayingMetadata &externalMetadata() const
    {
        return m_externalMetadata;
    }
    /// Starting, playing or reconnecting.
    bool isActive() const;
    /// Playing and not paused.
    bool isPlaying() const;
    /// The audio lease is held and its activation succeeded.
    bool audioActive() const;

    /// Whether the screen's player view must keep the player it shows: a replacement engine then takes that
    /// player over instead of bringing its own.
    bool keepsPlayer() const
    {
        return m_keepsPlayer;
    }
    void setKeepsPlayer(bool keeps);

    /// Starts again after `unavailable` or `stopped`; does nothing in any other state.
    Q_INVOKABLE void retry();
    /// Pauses the player while playing; `paused` follows once the player reports it.
    Q_INVOKABLE void pause();
    /// Ends the session for good: engines retired, the audio lease released, the stream closed with its stopped
    /// report. A second call does nothing.
    Q_INVOKABLE void stop();
    /// Waits for every open and reopen, then for every engine retirement and stream close, that the session ever
    /// started; also after the session is gone.
    Task<> waitForClose();

Q_SIGNALS:
    void stateChanged();
    void playerChanged();
    void pausedChanged();
    void isPlayingChanged();
    void audioActiveChanged();

private:
    using EngineHandle = std::unique_ptr<PlayerEngine, void (*)(PlayerEngine *)>;
    using TaskList = std::shared_ptr<std::vector<Task<>>>;
    enum class Report { start, progress };

    static EngineHandle adopt(std::unique_ptr<PlayerEngine> engine);
    static EngineHandle noEngine();
    static void retire(EngineHandle engine);

    // Observable fields: each notifies only when its value changes.
    void setState(State state);
    void setPlayer(std::shared_ptr<MpvPlayer> player);
    void setPaused(bool paused);
    void notifyDerived(bool wasPlaying, bool wasAudioActive);
    /// Not stopped, the attempt is still `generation`, and the state is not stopped.
    bool isCurrent(qint64 generation) const;

    // Start, engine and events (LiveSession.cpp).
    void start();
    static Task<> open(QPointer<LiveSession> session,
                       std::shared_ptr<LiveTV> liveTV,
                       std::shared_ptr<ActivityHold> activity,
                       QString channelID,
                       std::optional<Task<>> closing,
                       qint64 generation);
    static Task<> startTimeout(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation);
    void startEngine(const LiveStream &stream, qint64 generation);
    static PlayerRequest requestFor(const LiveStream &stream);
    Task<> watch(PlayerEngine &engine, qint64 generation);
    static Task<> eventLoop(QPointer<LiveSession> session,
                            QPointer<PlayerEngine> engine,
                            AsyncStream<PlayerEvent> events,
                            qint64 generation);
    void handle(const PlayerEvent &event, PlayerEngine *source, qint64 generation);

    // Reports (LiveSessionReports.cpp).
    void sendReport(Report report);
    static Task<> reportTask(QPointer<LiveSession> session,
                             std::shared_ptr<LiveTV> liveTV,
                             LiveStream stream,
                             Report report,
                             bool paused,
                             qint64 generation);
    /// Sends the start report of the current stream and restarts the progress reports after it.
    void startReports(qint64 generation);
    static Task<> progressLoop(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation);

    // Teardown, failure and the close chain (LiveSessionClose.cpp).
    void teardown(bool releaseLease);
    void fail(Failure failure);
    std::optional<Task<>> dropStream();
    Task<> closeStream(const LiveStream &stream, bool startReported);
    static Task<> closeStream(std::shared_ptr<LiveTV> liveTV,
                              std::shared_ptr<ActivityHold> activity,
                              LiveStream stream,
                              bool startReported);
    void settle(const std::vector<std::optional<Task<>>> &tasks);
    static Task<> closeChain(QPointer<LiveSession> session,
                             std::optional<Task<>> previous,
                             std::vector<std::optional<Task<>>> tasks,
                             qint64 number);
    static Task<> awaitAll(TaskList openTasks, TaskList settleTasks);

    // Stall recovery and reconnects (LiveSessionReconnect.cpp).
    void startStallTimer(qint64 generation);
    static Task<> stallTimer(QPointer<LiveSession> session, std::shared_ptr<Clock> clock, qint64 generation);
    void reconnect(qint64 generation);
    void resolveCandidate();
    static Task<> reopen(QPointer<LiveSession> session,
                         std::shared_ptr<LiveTV> liveTV,
                         std::shared_ptr<ActivityHold> activity,
                         QString channelID,
                         std::optional<Task<>> closing,
                         qint64 reconnectID,
                         qint64 generation);
    bool isCurrentReconnect(qint64 reconnectID, qint64 generation) const;
    void armWindow(Duration length, qint64 reconnectID, qint64 generation);
    void cancelWindow();
    static Task<> windowTimer(QPointer<LiveSession> session,
                              std::shared_ptr<Clock> clock,
                              Duration length,
                              qint64 token,
                              qint64 reconnectID,
                              qint64 generation);
    void makeCandidate(const LiveStream &stream, qint64 generation);
    void handleWhileReconnecting(const PlayerEvent &event, PlayerEngine *source, qint64 generation);
    void promoteCandidate(bool plays, qint64 generation);
    void shareCandidate();

    State m_state = State::starting();
    std::shared_ptr<MpvPlayer> m_player;
    NowPlayingMetadata m_externalMetadata;
    Channel m_channel;
    bool m_keepsPlayer = false;
    std::shared_ptr<LiveTV> m_liveTV;
    std::shared_ptr<Clock> m_clock;
    LiveEngineFactory m_makePlayer;
    qint64 m_attempt = 0;
    bool m_stopped = false;
    EngineHandle m_engine = noEngine();
    /// An engine pre-rolled on a reopened stream during a reconnect.
    EngineHandle m_candidate = noEngine();
    /// The stream open on the server and owned by the session; at most one at a time.
    std::optional<LiveStream> m_stream;
    /// The start report of `m_stream` was sent.
    bool m_startReported = false;
    /// Fresh engines on the same stream left while starting.
    qint64 m_startRetriesLeft = 0;
    /// Reconnects started since playback last resumed.
    qint64 m_reconnectsUsed = 0;
    qint64 m_reconnectID = 0;
    bool m_paused = false;
    /// The candidate drives the player of the engine it is to replace.
    bool m_candidateShares = false;
    /// Every open and reopen ever started, in start order.
    TaskList m_openTasks = std::make_shared<std::vector<Task<>>>();
    std::optional<Task<>> m_timeoutTask;
    std::optional<Task<>> m_stallTask;
    std::optional<Task<>> m_windowTask;
    qint64 m_windowToken = 0;
    /// The last task of the close chain.
    std::optional<Task<>> m_closing;
    qint64 m_closingGeneration = 0;
    std::optional<Task<>> m_reopenTask;
    std::optional<Task<>> m_startTask;
    std::optional<Task<>> m_progressTask;
    std::optional<Task<>> m_eventTask;
    std::optional<Task<>> m_candidateEventTask;
    /// Every stream close ever started, in start order.
    TaskList m_settleTasks = std::make_shared<std::vector<Task<>>>();
    std::shared_ptr<ActivityHold> m_activity;
    std::shared_ptr<AudioLease> m_lease;
};

} // namespace zavelo
