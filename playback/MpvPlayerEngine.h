#pragma once

#include "core/async/Clock.h"
#include "playback/MpvTrackList.h"
#include "playback/PlayerEngine.h"
#include "playback/ResumeGate.h"

#include <QPointer>
#include <QSet>
#include <map>

namespace zavelo
{

/// The player engine over libmpv. It loads the request's file paused into its player and holds it there until
/// the file is loaded, the track plan is applied and the initial seek has landed (the resume gate); it turns mpv's
/// file, property and seek notifications into the ordered event stream.
///
/// mpv in place of a platform player: the file's load is the item becoming ready; its `track-list` holds the
/// audio and the subtitle group; `aid` and `sid` are the selection; a failed file is refused, unless it failed
/// after it was loaded or on the network without an HTTP error status; the end of a stream or file more than two
/// seconds before its known duration is an interruption (a dropped connection, a copy cut short), not the end.
/// Nothing follows a failure.
class MpvPlayerEngine final : public PlayerEngine
{
    Q_OBJECT

public:
    /// Without a player the engine makes one that renders video. The clock runs the engine's deadlines and
    /// position ticks; without one the engine makes a system clock of its own.
    explicit MpvPlayerEngine(const PlayerRequest &request,
                             std::shared_ptr<MpvPlayer> player = {},
                             std::shared_ptr<Clock> clock = {});
    ~MpvPlayerEngine() override;

    AsyncStream<PlayerEvent> events() const override;
    std::shared_ptr<MpvPlayer> player() const override;
    std::optional<Duration> duration() const override;
    Duration currentPosition() const override;
    bool isAtEnd() const override;

    void play() override;
    void pause() override;
    void seek(Duration to) override;
    AsyncStream<Duration> positions(Duration every) override;
    void freeze() override;
    void applyTrackPlan(const TrackPlan &plan) override;
    void selectOption(TrackKind kind, std::optional<qint64> option) override;
    void tearDown() override;
    void retire() override;
    void detach() override;

private:
    enum class TimeControl { paused, waiting, playing };

    struct PendingSeek {
        std::optional<Duration> target;
        /// Seeks started so far; the number of the latest one.
        qint64 latest = 0;
    };

    // The player's side.
    void handleFileLoaded();
    void handleFileEnded(int reason, int error);
    void handlePropertyChange(const QString &name);
    void handleSeekFinished(quint64 id, bool finished);
    void handleTimeControlStatus(TimeControl status);
    void handlePlayedToEnd();
    void handleFailure(int error);
    void prepareAfterReady();
    void startWhenReady();
    void playIfAllowed();
    /// Sends `event`; false when the consumer destroyed the engine meanwhile.
    bool send(const PlayerEvent &event);
    static Task<> tickPositions(QPointer<MpvPlayerEngine> engine, std::shared_ptr<Clock> clock, Duration every);

    // The tracks (MpvTrackDiscovery.cpp).
    static Task<> loadSelectionGroups(QPointer<MpvPlayerEngine> engine);
    static Task<> loadAndPublish(QPointer<MpvPlayerEngine> engine);
    static Task<> applyPlanAfterReady(QPointer<MpvPlayerEngine> engine, TrackPlan plan, std::shared_ptr<Clock> clock);
    static Task<> settleAudio(QPointer<MpvPlayerEngine> engine, TrackPlan plan, std::shared_ptr<Clock> clock);
    static Task<bool> hasPlayableAudioTrack(QPointer<MpvPlayerEngine> engine);
    static Task<> probeAudio(QPointer<MpvPlayerEngine> engine, std::shared_ptr<bool> plays);
    bool publishTrackInfo();
    bool publishBaseline();
    void handleSelectionChange();
    std::optional<SelectionSummary> currentSummary() const;
    void applyPlan(const TrackPlan &plan);
    QList<OptionInfo> optionInfos(const QList<MpvTrack> &tracks, bool audio) const;
    QList<OptionInfo> audibleInfosOrBuilt() const;
    TrackCounts trackCounts(const std::optional<QList<MpvTrack>> &group, bool audio) const;
    void selectAudio(qint64 position);
    void selectSubtitle(std::optional<qint64> position);

    AsyncStream<PlayerEvent>::Continuation m_continuation;
    std::shared_ptr<MpvPlayer> m_player;
    Duration m_start;
    std::optional<Task<>> m_positionTicks;
    std::optional<AsyncStream<Duration>::Continuation> m_positionContinuation;
    PendingSeek m_pendingSeek;
    /// mpv's id of each seek in flight, with the seek's number.
    std::map<quint64, qint64> m_seeks;
    std::optional<quint64> m_initialSeek;
    ResumeGate m_gate;
    std::optional<TrackPlan> m_plan;
    bool m_observesSelection = false;
    bool m_directPlay = false;
    QList<MediaTrack> m_audioTracks;
    SelectionObserver m_observer;
    std::optional<MpvTrackGroups> m_groups;
    std::optional<AudioOptionMap> m_audioMap;
    std::optional<QList<OptionInfo>> m_audibleInfos;
    std::optional<QSet<QString>> m_decoders;
    /// mpv ids of the selected tracks, as last set or reported.
    std::optional<qint64> m_selectedAudio;
    std::optional<qint64> m_selectedSubtitle;
    std::shared_ptr<Clock> m_clock;
    bool m_selectionGaveUp = false;
    bool m_hasPlayed = false;
    bool m_detached = false;
    bool m_endedEarly = false;
    /// `interrupted` or `refused` was sent: nothing follows it.
    bool m_failed = false;
    TimeControl m_timeControl = TimeControl::paused;
    std::optional<double> m_frozenAt;
    /// The last time mpv gave for this engine's file.
    std::optional<double> m_lastTime;
};

/// The sessions' default factory: an engine with a new player that renders video.
std::unique_ptr<PlayerEngine> makeMpvPlayerEngine(const PlayerRequest &request);

} // namespace zavelo
